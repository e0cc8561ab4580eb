# The play harness and the level bot as one library: the game tests, the soak
# player and the frame benchmark share one compiled copy. Included from
# tests/ and bench/ (a benchmark build has no tests), defined once.
if(TARGET quillbeck_play_bot)
  return()
endif()
find_package(GTest REQUIRED)
set(QUILLBECK_PLAY_BOT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Game/PlayHarness.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Game/LevelBot.cpp)
add_library(quillbeck_play_bot STATIC ${QUILLBECK_PLAY_BOT_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/Engine/Graphics/PngWriter.cpp)
target_include_directories(quillbeck_play_bot PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# The harness reports misuse as test failures (ADD_FAILURE) and draws its
# screenshots into <build>/artifacts.
target_link_libraries(quillbeck_play_bot PUBLIC quillbeck_game GTest::gtest PRIVATE PNG::PNG)
target_compile_definitions(quillbeck_play_bot PRIVATE
  QUILLBECK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  QUILLBECK_BINARY_DIR="${CMAKE_BINARY_DIR}")
