# Sources of src/boxes/labels: the core part goes into vexo_core, the preview (QtGui, zint)
# into vexo_ui. Included by src/CMakeLists.txt after both targets exist.

# Printer languages, the printer object and the ports (raw TCP needs QtNetwork).
find_package(Qt6 REQUIRED COMPONENTS Network)
target_sources(vexo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/impressoramodelo.h
    ${CMAKE_CURRENT_LIST_DIR}/etiqueta.h ${CMAKE_CURRENT_LIST_DIR}/etiqueta.cpp
    ${CMAKE_CURRENT_LIST_DIR}/etiquetacaixaseparacao.h ${CMAKE_CURRENT_LIST_DIR}/etiquetacaixaseparacao.cpp
    ${CMAKE_CURRENT_LIST_DIR}/impressora.h ${CMAKE_CURRENT_LIST_DIR}/impressora.cpp
    ${CMAKE_CURRENT_LIST_DIR}/portaimpressao.h ${CMAKE_CURRENT_LIST_DIR}/portaimpressao.cpp
)
target_link_libraries(vexo_core PUBLIC Qt6::Network)

# The label preview draws its bar code with libzint (Debian package libzint-dev).
find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIB zint REQUIRED)
target_sources(vexo_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/previewetiqueta.h ${CMAKE_CURRENT_LIST_DIR}/previewetiqueta.cpp
)
target_include_directories(vexo_ui PRIVATE ${ZINT_INCLUDE_DIR})
target_link_libraries(vexo_ui PRIVATE ${ZINT_LIB})
