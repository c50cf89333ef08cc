-- Demo carriers, drivers, trucks, routes and customers.
-- Statuses: 1 active, 2 inactive. The third carrier no longer works with the warehouse.
INSERT INTO tbTransportadoraStatus (cdTransportadoraStatus, nmTransportadoraStatus) VALUES
    (1, 'Ativo'),
    (2, 'Inativo');
INSERT INTO tbTransportadoraMotoristaStatus (cdMotoristaStatus, nmMotoristaStatus) VALUES
    (1, 'Ativo'),
    (2, 'Inativo');
INSERT INTO tbTransportadoraCaminhaoStatus (cdCaminhaoStatus, nmCaminhaoStatus) VALUES
    (1, 'Ativo'),
    (2, 'Inativo');
INSERT INTO tbTransportadora (cdTransportadora, cdTransportadoraStatus, nmTransportadora) VALUES
    (1, 1, 'TRANSPORTADORA RIO VERDE LTDA'),
    (2, 1, 'EXPRESSO CAMPOS GERAIS'),
    (3, 2, 'RODOCARGA SUL TRANSPORTES');

-- Drivers with valid CPFs (check digits included), some inactive.
INSERT INTO tbTransportadoraMotorista (cdMotorista, cdMotoristaStatus, cdTransportadora, nmMotorista, CPF) VALUES
    (1, 1, 1, 'JOSE CARLOS DA SILVA', '52998224725'),
    (2, 1, 1, 'ANTONIO MARCOS OLIVEIRA', '31470815249'),
    (3, 2, 1, 'PAULO ROBERTO SANTOS', '86120357408'),
    (4, 1, 2, 'FRANCISCO DAS CHAGAS LIMA', '07531692406'),
    (5, 1, 2, 'LUIZ FERNANDO COSTA', '40291736599'),
    (6, 2, 2, 'MARCOS ANTONIO RIBEIRO', '69384502189'),
    (7, 1, 3, 'RAIMUNDO NONATO ALVES', '15826473991'),
    (8, 1, 1, 'SEBASTIAO PEREIRA GOMES', '24761058307');
INSERT INTO tbTransportadoraMotoristaTelefone (cdMotorista, Telefone, Observacao) VALUES
    (1, '(31) 98841-2037', 'Celular'),
    (1, '(31) 3354-1180', 'Recado com a esposa'),
    (2, '(31) 99172-4405', 'Celular'),
    (4, '(31) 98703-6619', 'Celular'),
    (5, '(31) 99458-3012', 'WhatsApp'),
    (8, '(31) 98220-7746', 'Celular');

-- Trucks: cargo box in centimetres, Volume in cubic centimetres, Capacidade in grams.
INSERT INTO tbTransportadoraCaminhao (cdCaminhao, cdCaminhaoStatus, cdTransportadora, nmCaminhao, Placa, Altura, Largura, Comprimento, Volume, Aproveitamento, Capacidade) VALUES
    (1, 1, 1, 'CAMINHAO 3/4 BAU', 'QRT-4A17', 240.0, 230.0, 600.0, 33120000, 85, 4000000),
    (2, 1, 1, 'TOCO BAU', 'RHX-2B45', 260.0, 245.0, 750.0, 47775000, 85, 6500000),
    (3, 2, 1, 'VUC BAU', 'SBK-7C90', 220.0, 210.0, 430.0, 19866000, 80, 3000000),
    (4, 1, 2, 'TRUCK BAU', 'PQL-3E58', 270.0, 250.0, 900.0, 60750000, 88, 12000000),
    (5, 1, 2, 'CAMINHAO 3/4 BAU', 'OUV-9F21', 235.0, 225.0, 580.0, 30667500, 85, 3800000),
    (6, 2, 2, 'TOCO SIDER', 'RTA-6G34', 250.0, 240.0, 720.0, 43200000, 82, 6000000),
    (7, 1, 3, 'TRUCK BAU', 'QZN-5H82', 265.0, 248.0, 850.0, 55862000, 90, 11500000),
    (8, 1, 1, 'VUC BAU REFRIGERADO', 'SDF-1J76', 212.5, 205.0, 410.0, 17860625, 80, 2950750);

-- Routes named after regions of Belo Horizonte, with their box type, driver and truck.
INSERT INTO tbRotaStatus (cdRotaStatus, nmRotaStatus) VALUES
    (1, 'Ativa'),
    (2, 'Inativa');
INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo, cdMotorista, cdCaminhao) VALUES
    (1, 'BARREIRO', 1, 1, 1, 1),
    (2, 'CENTRO-SUL', 1, 1, 2, 2),
    (3, 'PAMPULHA', 1, 2, 4, 4),
    (4, 'VENDA NOVA', 1, 0, 5, 5),
    (5, 'NORDESTE', 1, 1, 8, 8),
    (6, 'NOROESTE', 2, 2, 3, 3);

-- Customers with their place in the delivery sequence of the route; the last two have no
-- route (NULL and 0).
INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES
    (1, 'SUPERMERCADO BOM PRECO', 1, 5),
    (2, 'DROGARIA SAO JOSE', 2, 1),
    (3, 'PADARIA PAO DOURADO', 3, 7),
    (4, 'MERCEARIA DONA MARIA', 4, 4),
    (5, 'FARMACIA SANTA LUZIA', 5, 5),
    (6, 'SUPERMERCADO IRMAOS FERREIRA', 1, 2),
    (7, 'PADARIA E CONFEITARIA TRIGO BOM', 2, 2),
    (8, 'DROGARIA POPULAR MINEIRA', 3, 4),
    (9, 'SACOLAO HORTA VIVA', 4, 3),
    (10, 'EMPORIO DO QUEIJO', 5, 3),
    (11, 'SUPERMERCADO PORTO SEGURO', 1, 3),
    (12, 'FARMACIA NOSSA SENHORA APARECIDA', 2, 6),
    (13, 'MERCADINHO DO BAIRRO', 2, 8),
    (14, 'PADARIA ESTRELA DA MANHA', 1, 6),
    (15, 'ACOUGUE BOI GORDO', 3, 1),
    (16, 'DROGARIA VIDA E SAUDE', 4, 7),
    (17, 'SUPERMERCADO ALIANCA', 5, 2),
    (18, 'MINIMERCADO SAO FRANCISCO', 1, 1),
    (19, 'PADARIA MONTE CASTELO', 2, 7),
    (20, 'FARMACIA DO TRABALHADOR', 5, 1),
    (21, 'HORTIFRUTI BOA COLHEITA', 3, 3),
    (22, 'SUPERMERCADO VILA RICA', 6, 3),
    (23, 'DROGARIA CENTRAL', 3, 5),
    (24, 'CONVENIENCIA PARADA CERTA', 4, 6),
    (25, 'PADARIA TRES IRMAOS', 2, 4),
    (26, 'SUPERMERCADO ECONOMICO', 4, 2),
    (27, 'FARMACIA BEM ESTAR', 1, 4),
    (28, 'MERCEARIA SAO BENEDITO', 6, 2),
    (29, 'DISTRIBUIDORA CASA NOVA', 1, 8),
    (30, 'PADARIA SABOR DE MINAS', 6, 1),
    (31, 'SUPERMERCADO DOIS IRMAOS', 4, 1),
    (32, 'DROGARIA BOA ESPERANCA', 3, 6),
    (33, 'EMPORIO SANTA TEREZA', 2, 3),
    (34, 'PADARIA NOVA ERA', 5, 6),
    (35, 'SUPERMERCADO CEU AZUL', 2, 5),
    (36, 'FARMACIA SAO JUDAS TADEU', 3, 2),
    (37, 'MERCEARIA PRIMAVERA', 5, 4),
    (38, 'DROGARIA REDE SAUDE', 4, 5),
    (39, 'SUPERMERCADO LOPES', 6, 4),
    (40, 'PADARIA ALVORADA', 1, 7),
    (41, 'LOJA DE CONVENIENCIA SEM ROTA', NULL, 0),
    (42, 'CLIENTE RETIRA NO DEPOSITO', 0, 0);
INSERT INTO tbCargaStatus (cdCargaStatus, nmCargaStatus) VALUES
    (1, 'Cadastrada'),
    (2, 'Em Conferência'),
    (3, 'Conferida'),
    (4, 'Em Carregamento'),
    (5, 'Carregada'),
    (6, 'Em Trânsito'),
    (7, 'Entregue');

-- Loads in every status. Load 1 takes order 100014, waiting in expedition; loads 2 to 7 take
-- orders of their own, whose closed cartons are in the status their load's stage gives them
-- (7 up to the loading, then 8 loaded, 9 in transit, 10 delivered). Loads 2 and 4 are being
-- checked and loaded with a scanner: one volume of each is already read. The delivered and the
-- travelling orders also went in returnable boxes, which stay at the store (1000038 to 1000041)
-- or travel with them (1000044 and 1000045).
INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, DataHoraProcessamento) VALUES
    (100017, '2026-12-11 08:10:00.000', 'NF-480208', 1, 4, 6, 2, '2026-12-11 08:10:00.000'),
    (100018, '2026-12-11 09:20:00.000', 'NF-480221', 1, 4, 15, 3, '2026-12-11 09:20:00.000'),
    (100019, '2026-12-12 10:30:00.000', 'NF-480234', 2, 4, 9, 4, '2026-12-12 10:30:00.000'),
    (100020, '2026-12-12 11:40:00.000', 'NF-480247', 1, 5, 17, 5, '2026-12-12 11:40:00.000'),
    (100021, '2026-12-09 07:50:00.000', 'NF-480260', 1, 5, 18, 6, '2026-12-09 07:50:00.000'),
    (100022, '2026-12-08 08:00:00.000', 'NF-480273', 1, 5, 19, 7, '2026-12-08 08:00:00.000');
INSERT INTO tbSaidaProduto (cdSaida, cdProduto, qtSolicitada, qtEmbalagem) VALUES
    (100017, 1074, 12, 1), (100017, 1133, 24, 1),
    (100018, 1074, 12, 1), (100018, 1133, 24, 1),
    (100019, 1074, 12, 1), (100019, 1133, 24, 1),
    (100020, 1074, 12, 1), (100020, 1133, 24, 1),
    (100021, 1074, 18, 1), (100021, 1133, 36, 1),
    (100022, 1074, 24, 1), (100022, 1133, 48, 1);
INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) VALUES
    (5100001, 100017, 1, 0, 7, NULL), (5100002, 100017, 2, 0, 7, NULL),
    (5100003, 100018, 1, 0, 7, NULL), (5100004, 100018, 2, 0, 7, NULL),
    (5100005, 100019, 1, 0, 7, NULL), (5100006, 100019, 2, 0, 7, NULL),
    (5100007, 100020, 1, 0, 8, NULL), (5100008, 100020, 2, 0, 8, NULL),
    (5100009, 100021, 1, 0, 9, NULL), (5100010, 100021, 2, 0, 9, NULL),
    (5100011, 100022, 1, 0, 10, NULL), (5100012, 100022, 2, 0, 10, NULL),
    (5100013, 100021, 3, 1, 9, 1000044), (5100014, 100021, 4, 1, 9, 1000045),
    (5100015, 100022, 3, 1, 10, 1000038), (5100016, 100022, 4, 1, 10, 1000039),
    (5100017, 100022, 5, 1, 10, 1000040), (5100018, 100022, 6, 1, 10, 1000041);
INSERT INTO tbSaidaVolumeProduto (cdVolume, cdProduto, qtSolicitada, qtAtendida, qtEmbalagem, Separado, QtCorte, CdUsuario, DataHora) VALUES
    (5100001, 1074, 12, 12, 1, 12, 0, 3, '2026-12-11 09:00:00.000'), (5100002, 1133, 24, 24, 1, 24, 0, 3, '2026-12-11 09:00:00.000'),
    (5100003, 1074, 12, 12, 1, 12, 0, 3, '2026-12-11 10:00:00.000'), (5100004, 1133, 24, 24, 1, 24, 0, 3, '2026-12-11 10:00:00.000'),
    (5100005, 1074, 12, 12, 1, 12, 0, 3, '2026-12-12 11:00:00.000'), (5100006, 1133, 24, 24, 1, 24, 0, 3, '2026-12-12 11:00:00.000'),
    (5100007, 1074, 12, 12, 1, 12, 0, 3, '2026-12-12 12:00:00.000'), (5100008, 1133, 24, 24, 1, 24, 0, 3, '2026-12-12 12:00:00.000'),
    (5100009, 1074, 12, 12, 1, 12, 0, 3, '2026-12-09 08:30:00.000'), (5100010, 1133, 24, 24, 1, 24, 0, 3, '2026-12-09 08:30:00.000'),
    (5100011, 1074, 12, 12, 1, 12, 0, 3, '2026-12-08 08:30:00.000'), (5100012, 1133, 24, 24, 1, 24, 0, 3, '2026-12-08 08:30:00.000'),
    (5100013, 1074, 6, 6, 1, 6, 0, 3, '2026-12-09 08:30:00.000'), (5100014, 1133, 12, 12, 1, 12, 0, 3, '2026-12-09 08:30:00.000'),
    (5100015, 1074, 6, 6, 1, 6, 0, 3, '2026-12-08 08:30:00.000'), (5100016, 1133, 12, 12, 1, 12, 0, 3, '2026-12-08 08:30:00.000'),
    (5100017, 1074, 6, 6, 1, 6, 0, 3, '2026-12-08 08:30:00.000'), (5100018, 1133, 12, 12, 1, 12, 0, 3, '2026-12-08 08:30:00.000');
INSERT INTO tbSaidaVolumeHistorico (cdVolume, cdVolumeStatus, cdUsuario, DataHora) VALUES
    (5100001, 7, 3, '2026-12-11 09:30:00.000'), (5100002, 7, 3, '2026-12-11 09:31:00.000'),
    (5100003, 7, 3, '2026-12-11 10:30:00.000'), (5100004, 7, 3, '2026-12-11 10:31:00.000'),
    (5100005, 7, 3, '2026-12-12 11:30:00.000'), (5100006, 7, 3, '2026-12-12 11:31:00.000'),
    (5100007, 7, 3, '2026-12-12 12:30:00.000'), (5100008, 7, 3, '2026-12-12 12:31:00.000'),
    (5100007, 8, 3, '2026-12-12 16:00:00.000'), (5100008, 8, 3, '2026-12-12 16:00:00.000'),
    (5100009, 7, 3, '2026-12-09 09:00:00.000'), (5100010, 7, 3, '2026-12-09 09:01:00.000'),
    (5100009, 8, 3, '2026-12-09 15:00:00.000'), (5100010, 8, 3, '2026-12-09 15:00:00.000'),
    (5100009, 9, 3, '2026-12-09 16:20:00.000'), (5100010, 9, 3, '2026-12-09 16:20:00.000'),
    (5100011, 7, 3, '2026-12-08 09:00:00.000'), (5100012, 7, 3, '2026-12-08 09:01:00.000'),
    (5100011, 8, 3, '2026-12-08 14:00:00.000'), (5100012, 8, 3, '2026-12-08 14:00:00.000'),
    (5100011, 9, 3, '2026-12-08 15:10:00.000'), (5100012, 9, 3, '2026-12-08 15:10:00.000'),
    (5100011, 10, 3, '2026-12-08 17:45:00.000'), (5100012, 10, 3, '2026-12-08 17:45:00.000');
INSERT INTO tbCarga (cdCarga, cdCargaStatus, cdRota, cdMotorista, cdCaminhao, dtInicial, dtFinal, dtExpedicao, VolumeCaminhao, CapacidadeCaminhao, VolumeCarga, PesoCarga) VALUES
    (1, 1, 2, 2, 2, '2026-12-11 00:00:00.000', '2026-12-13 00:00:00.000', NULL, NULL, NULL, NULL, NULL),
    (2, 2, 1, 1, 1, '2026-12-11 00:00:00.000', '2026-12-11 00:00:00.000', NULL, NULL, NULL, NULL, NULL),
    (3, 3, 3, 4, 4, '2026-12-10 00:00:00.000', '2026-12-11 00:00:00.000', NULL, NULL, NULL, NULL, NULL),
    (4, 4, 4, 5, 5, '2026-12-12 00:00:00.000', '2026-12-12 00:00:00.000', NULL, NULL, NULL, NULL, NULL),
    (5, 5, 5, 8, 8, '2026-12-12 00:00:00.000', '2026-12-12 00:00:00.000', NULL, 14288500, 2950750, 187560, 149640),
    (6, 6, 1, 1, 1, '2026-12-09 00:00:00.000', '2026-12-09 00:00:00.000', '2026-12-09 16:20:00.000', 28152000, 4000000, 187560, 149640),
    (7, 7, 2, 2, 2, '2026-12-08 00:00:00.000', '2026-12-08 00:00:00.000', '2026-12-08 15:10:00.000', 40608750, 6500000, 187560, 149640);
INSERT INTO tbCargaCliente (cdCarga, cdCliente) VALUES
    (1, 2), (2, 6), (3, 15), (4, 9), (5, 17), (6, 18), (7, 19);
INSERT INTO tbCargaSaidaTipo (cdCarga, cdSaidaTipo) VALUES
    (1, 1), (1, 2), (2, 1), (3, 1), (4, 2), (5, 1), (6, 1), (7, 1);
INSERT INTO tbCargaSetor (cdCarga, cdEnderecoSetor) VALUES
    (3, 1);
INSERT INTO tbCargaConferencia (cdCarga, cdVolume) VALUES
    (2, 5100001),
    (4, 5100005);
