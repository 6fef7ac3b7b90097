# The tests every program gets on a virtual X display: its own script at
# scales 1, 1.5 and 2 (scripts/desktop-test-<program>), a close request in
# the first milliseconds of a start, what the accessibility bus offers, a
# settings file of a million lines, and its place kept under a reparenting
# window manager and over starts on Wayland. The caller checks for xvfb-run, xdotool and ImageMagick.
function(korvanda_desktop_tests program)
  set(binary $<TARGET_FILE:${program}>)
  set(scripts ${PROJECT_SOURCE_DIR}/scripts)
  add_test(NAME ${program}_desktop COMMAND ${scripts}/desktop-test-${program} ${binary})
  set_tests_properties(${program}_desktop PROPERTIES LABELS desktop TIMEOUT 120)
  # The same at the scales of larger screens, where frames are drawn bigger.
  foreach(scale 1.5 2)
    add_test(NAME ${program}_desktop_scale_${scale} COMMAND ${scripts}/desktop-test-${program} ${binary})
    set_tests_properties(${program}_desktop_scale_${scale} PROPERTIES LABELS desktop TIMEOUT 120
                         ENVIRONMENT KORVANDA_TEST_SCALE=${scale})
  endforeach()
  # A close request in the first milliseconds of a start is not lost.
  add_test(NAME ${program}_early_close COMMAND ${scripts}/desktop-test-early-close ${binary})
  set_tests_properties(${program}_early_close PROPERTIES LABELS desktop TIMEOUT 120)
  # What a screen reader and a switch get over the accessibility bus.
  add_test(NAME ${program}_accessibility COMMAND ${scripts}/desktop-test-accessibility ${binary})
  set_tests_properties(${program}_accessibility PROPERTIES LABELS desktop TIMEOUT 120 SKIP_RETURN_CODE 77)
  # A settings file of a million lines is saved at a close by SIGTERM (a
  # fifth of them under the sanitizers, which make every step slower).
  if(KORVANDA_SANITIZE)
    set(lines 200000)
  else()
    set(lines 1000000)
  endif()
  add_test(NAME ${program}_large_settings COMMAND ${scripts}/desktop-test-large-settings ${binary} ${lines})
  set_tests_properties(${program}_large_settings PROPERTIES LABELS desktop TIMEOUT 120)
  # The window keeps its place over starts under a reparenting window manager.
  find_program(OPENBOX openbox)
  find_program(XWININFO xwininfo)
  if(OPENBOX AND XWININFO)
    add_test(NAME ${program}_openbox_place COMMAND ${scripts}/desktop-test-openbox ${binary})
    set_tests_properties(${program}_openbox_place PROPERTIES LABELS desktop TIMEOUT 180)
  endif()
  # Natively on Wayland, where no place can be set: five starts, one place,
  # and the desktop id as the window's app id.
  find_program(WESTON weston)
  if(WESTON)
    add_test(NAME ${program}_wayland_place COMMAND ${scripts}/desktop-test-wayland-place ${binary})
    set_tests_properties(${program}_wayland_place PROPERTIES LABELS desktop TIMEOUT 120 SKIP_RETURN_CODE 77)
  endif()
endfunction()
