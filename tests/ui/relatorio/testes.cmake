# Report engine tests (tests/ui/relatorio): layout, outputs, preview and report base, report project.
vexo_teste_unidade(ui/relatorio/tst_layoutrelatorio UI)
vexo_teste_unidade(ui/relatorio/tst_exportarrelatorio UI)
vexo_teste_unidade(ui/relatorio/tst_frmvisualizarrelatorio UI)
