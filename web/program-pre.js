// Runs before a program starts in a page: lays out the page's file system
// as an install (the program in /korvanda/bin, pictures, fonts and catalogs
// in /korvanda/share, and /proc/self/exe naming the program), so that the
// program finds its files the way it does on the desktop, and hands it the
// browser's languages as the desktop's LANGUAGE.
//
// The page sets, before the script loads: Module.programName, and
// Module.voiceLanguages, the languages whose voices lie beside the page.
Module.preRun = [].concat(Module.preRun || [], function () {
  var name = Module.programName || 'program';
  FS.mkdirTree('/korvanda/bin');
  FS.writeFile('/korvanda/bin/' + name, '');
  FS.mkdirTree('/proc/self');
  FS.symlink('/korvanda/bin/' + name, '/proc/self/exe');
  (Module.voiceLanguages || []).forEach(function (code) {
    if (/^[a-z]{2,3}$/.test(code)) FS.mkdirTree('/korvanda/share/korvanda/voices/' + code);
  });
  var languages = Module.languages || (typeof navigator !== 'undefined' && navigator.languages) || [];
  ENV.LANGUAGE = languages.map(function (tag) { return String(tag).replace(/-/g, '_'); }).join(':');
});
