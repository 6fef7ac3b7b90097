// Runs in each page before its own scripts (page.addInitScript): records what
// the tests and the benchmark cannot see from outside the page, in
// window.korvandaProbe: every sound started (a voice from a decoded file, or
// the beep that stands in for one), the canvas paints, the last pointer or key
// press, and the program's WebAssembly memory.
(() => {
  const probe = {
    sounds: [],        // { kind: 'voice' | 'beep', at, duration }
    paints: 0,
    firstPaint: null,  // performance.now() of the first paint of the canvas
    lastPaint: null,
    inputAt: null,     // performance.now() of the latest pointerdown or keydown
    memory: null,      // the program's WebAssembly.Memory
  };
  window.korvandaProbe = probe;

  const voiceStart = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    probe.sounds.push({ kind: 'voice', at: performance.now(), duration: this.buffer ? this.buffer.duration : 0 });
    return voiceStart.apply(this, args);
  };
  const beepStart = OscillatorNode.prototype.start;
  OscillatorNode.prototype.start = function (...args) {
    probe.sounds.push({ kind: 'beep', at: performance.now(), duration: 0 });
    return beepStart.apply(this, args);
  };

  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const result = putImageData.apply(this, args);
    const now = performance.now();
    probe.paints += 1;
    if (probe.firstPaint === null) probe.firstPaint = now;
    probe.lastPaint = now;
    return result;
  };

  for (const type of ['pointerdown', 'keydown']) {
    window.addEventListener(type, () => { probe.inputAt = performance.now(); }, true);
  }

  // The program's memory is one of the exports of its instance.
  const keepMemory = (result) => {
    const instance = result && (result.instance || result);
    const exports = (instance && instance.exports) || {};
    probe.memory = Object.values(exports).find((value) => value instanceof WebAssembly.Memory) || probe.memory;
    return result;
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = (...args) => instantiate.apply(WebAssembly, args).then(keepMemory);
  if (WebAssembly.instantiateStreaming) {
    const instantiateStreaming = WebAssembly.instantiateStreaming;
    WebAssembly.instantiateStreaming = (...args) => instantiateStreaming.apply(WebAssembly, args).then(keepMemory);
  }
})();
