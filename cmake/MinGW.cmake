# Cross-compiles for Windows. SORVEX_TRIPLE chooses the architecture.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SORVEX_TRIPLE)
set(CMAKE_C_COMPILER ${SORVEX_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SORVEX_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${SORVEX_TRIPLE}-windres)

# The "wine" wrapper prefers the 32-bit loader once that is installed, which not every kernel can run.
find_program(SORVEX_WINE NAMES wine64 wine HINTS /usr/lib/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SORVEX_WINE})
