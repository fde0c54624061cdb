# Run by cpack after staging the install: in a Debian package a game's program lives in /usr/games
# (Debian policy 11.11), while a plain `cmake --install` keeps it in bin/ of its prefix. The game
# finds its assets from either (../share/zoo-rescue).
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(EXISTS "${staged}/bin/zoo-rescue")
  file(MAKE_DIRECTORY "${staged}/games")
  file(RENAME "${staged}/bin/zoo-rescue" "${staged}/games/zoo-rescue")
  file(GLOB left "${staged}/bin/*")
  if(NOT left)
    file(REMOVE_RECURSE "${staged}/bin")
  endif()
endif()
