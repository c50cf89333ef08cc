# Window tests: vexo_teste_unidade(ui/tst_<unit> UI) lines.
