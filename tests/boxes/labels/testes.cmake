# Label tests: vexo_teste_unidade(boxes/labels/tst_<unit> [UI]) lines.
