# Report engine tests (tests/ui/relatorio): layout, outputs, preview and report base, report project.
vexo_teste_unidade(ui/relatorio/tst_layoutrelatorio UI)
vexo_teste_unidade(ui/relatorio/tst_exportarrelatorio UI)
target_compile_definitions(tst_exportarrelatorio PRIVATE ${vexo_servidor_smtp})
vexo_teste_unidade(ui/relatorio/tst_frmvisualizarrelatorio UI)
vexo_teste_unidade(ui/relatorio/tst_projetorelatorio UI)
# The report project kept in the repository, which the build copies beside the program.
target_compile_definitions(tst_projetorelatorio PRIVATE VEXO_DIR_RELATORIOS="${PROJECT_SOURCE_DIR}/relatorios")
vexo_teste_unidade(ui/relatorio/tst_relatoriograde UI)
