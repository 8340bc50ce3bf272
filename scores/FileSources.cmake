# The sources of the high-score file format, which need nothing but the standard library;
# the rules library and the file's fuzz target both build from this list.
set(DRAVMOOR_SCORES_FILE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DefaultHighScoreTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HighScoreReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HighScoreRow.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HighScoreWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IoErrorText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShownLineText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Windows1252.cpp)
