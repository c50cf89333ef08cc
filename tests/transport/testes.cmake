# Transport tests: carriers, drivers, trucks, routes and customers, on the demo database.
vexo_teste_unidade(transport/tst_transportadora)
vexo_teste_unidade(transport/tst_motorista)
vexo_teste_unidade(transport/tst_caminhao)
vexo_teste_unidade(transport/tst_rota)
vexo_teste_unidade(transport/tst_cliente)
vexo_teste_unidade(transport/tst_frmpesquisastransporte UI)
