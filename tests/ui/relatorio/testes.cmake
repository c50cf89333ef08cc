# Report engine tests (tests/ui/relatorio): layout, outputs, preview and report base, report project.
# The layout test links the report engine alone: the engine builds and runs without the standard
# window, the areas or the test support of the database.
add_executable(tst_layoutrelatorio ui/relatorio/tst_layoutrelatorio.cpp)
target_link_libraries(tst_layoutrelatorio PRIVATE vexo_relatorio Qt6::Test)
add_test(NAME tst_layoutrelatorio COMMAND tst_layoutrelatorio)
set_tests_properties(tst_layoutrelatorio PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_DISABLE_STACK_DUMP=1;VEXO_TESTE_SAIDA=${CMAKE_BINARY_DIR}/saida-testes"
    TIMEOUT 600)
vexo_teste_unidade(ui/relatorio/tst_exportarrelatorio UI)
target_compile_definitions(tst_exportarrelatorio PRIVATE ${vexo_servidor_smtp})
vexo_teste_unidade(ui/relatorio/tst_frmvisualizarrelatorio UI)
vexo_teste_unidade(ui/relatorio/tst_projetorelatorio UI)
# The report project kept in the repository, which the build copies beside the program.
target_compile_definitions(tst_projetorelatorio PRIVATE VEXO_DIR_RELATORIOS="${PROJECT_SOURCE_DIR}/relatorios")
vexo_teste_unidade(ui/relatorio/tst_relatoriograde UI)
