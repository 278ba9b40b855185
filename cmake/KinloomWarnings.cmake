# Warnings are on for the program's own targets and kept at zero.
function(kinloom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
