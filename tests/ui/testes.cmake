# Window tests: vexo_teste_unidade(ui/tst_<unit> UI) lines.
vexo_teste_unidade(ui/tst_frmpadrao UI)
vexo_teste_unidade(ui/tst_frmusuariopesquisar UI)
vexo_teste_unidade(ui/tst_frmsobre UI)
vexo_teste_unidade(ui/tst_frmnotasversao UI)
vexo_teste_unidade(ui/tst_frmaguarde UI)
vexo_teste_unidade(access/tst_frmlogin UI)
vexo_teste_unidade(ui/tst_proxyrowset UI)
vexo_teste_unidade(ui/tst_gradelista UI)
