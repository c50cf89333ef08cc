# Sources of src/transport: carriers, drivers, trucks, routes and customers (business objects and
# data modules, all in vexo_core). Included by src/CMakeLists.txt after the targets exist.
target_sources(vexo_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/curinga.h
    ${CMAKE_CURRENT_LIST_DIR}/transportadorastatus.h ${CMAKE_CURRENT_LIST_DIR}/transportadorastatus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transportadora.h ${CMAKE_CURRENT_LIST_DIR}/transportadora.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dmtransportadora.h ${CMAKE_CURRENT_LIST_DIR}/dmtransportadora.cpp
    ${CMAKE_CURRENT_LIST_DIR}/motoristastatus.h ${CMAKE_CURRENT_LIST_DIR}/motoristastatus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/motorista.h ${CMAKE_CURRENT_LIST_DIR}/motorista.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dmmotorista.h ${CMAKE_CURRENT_LIST_DIR}/dmmotorista.cpp
    ${CMAKE_CURRENT_LIST_DIR}/caminhaostatus.h ${CMAKE_CURRENT_LIST_DIR}/caminhaostatus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/caminhao.h ${CMAKE_CURRENT_LIST_DIR}/caminhao.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dmcaminhao.h ${CMAKE_CURRENT_LIST_DIR}/dmcaminhao.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rotastatus.h ${CMAKE_CURRENT_LIST_DIR}/rotastatus.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rota.h ${CMAKE_CURRENT_LIST_DIR}/rota.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dmrota.h ${CMAKE_CURRENT_LIST_DIR}/dmrota.cpp
    ${CMAKE_CURRENT_LIST_DIR}/cliente.h ${CMAKE_CURRENT_LIST_DIR}/cliente.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dmcliente.h ${CMAKE_CURRENT_LIST_DIR}/dmcliente.cpp
)
