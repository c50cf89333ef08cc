-- Carriers with their drivers and trucks, routes and customers.
-- Maintained by other modules of the suite; the shipping module reads them.

-- In the three status tables 1 is active and 2 inactive.
CREATE TABLE tbTransportadoraStatus (
    cdTransportadoraStatus INTEGER NOT NULL PRIMARY KEY,
    nmTransportadoraStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbTransportadora (
    cdTransportadora INTEGER NOT NULL PRIMARY KEY,
    cdTransportadoraStatus INTEGER NOT NULL REFERENCES tbTransportadoraStatus (cdTransportadoraStatus),
    nmTransportadora VARCHAR(255) NOT NULL
);

CREATE TABLE tbTransportadoraMotoristaStatus (
    cdMotoristaStatus INTEGER NOT NULL PRIMARY KEY,
    nmMotoristaStatus VARCHAR(255) NOT NULL
);

-- CPF is kept as typed.
CREATE TABLE tbTransportadoraMotorista (
    cdMotorista INTEGER NOT NULL PRIMARY KEY,
    cdMotoristaStatus INTEGER NOT NULL REFERENCES tbTransportadoraMotoristaStatus (cdMotoristaStatus),
    cdTransportadora INTEGER NOT NULL REFERENCES tbTransportadora (cdTransportadora),
    nmMotorista VARCHAR(255) NOT NULL,
    CPF VARCHAR(255)
);
CREATE INDEX ixMotoristaTransportadora ON tbTransportadoraMotorista (cdTransportadora, cdMotoristaStatus);

CREATE TABLE tbTransportadoraMotoristaTelefone (
    cdMotorista INTEGER NOT NULL REFERENCES tbTransportadoraMotorista (cdMotorista),
    Telefone VARCHAR(255) NOT NULL,
    Observacao VARCHAR(255)
);
CREATE INDEX ixMotoristaTelefone ON tbTransportadoraMotoristaTelefone (cdMotorista);

CREATE TABLE tbTransportadoraCaminhaoStatus (
    cdCaminhaoStatus INTEGER NOT NULL PRIMARY KEY,
    nmCaminhaoStatus VARCHAR(255) NOT NULL
);

-- The cargo box in centimetres, Volume = Altura x Largura x Comprimento in cubic centimetres,
-- Aproveitamento the usable share of it in percent, Capacidade in grams. Placa has 8 characters.
CREATE TABLE tbTransportadoraCaminhao (
    cdCaminhao INTEGER NOT NULL PRIMARY KEY,
    cdCaminhaoStatus INTEGER NOT NULL REFERENCES tbTransportadoraCaminhaoStatus (cdCaminhaoStatus),
    cdTransportadora INTEGER NOT NULL REFERENCES tbTransportadora (cdTransportadora),
    nmCaminhao VARCHAR(255) NOT NULL,
    Placa VARCHAR(255) NOT NULL,
    Altura FLOAT NOT NULL DEFAULT 0,
    Largura FLOAT NOT NULL DEFAULT 0,
    Comprimento FLOAT NOT NULL DEFAULT 0,
    Volume BIGINT NOT NULL DEFAULT 0,
    Aproveitamento INTEGER NOT NULL DEFAULT 100,
    Capacidade BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX ixCaminhaoTransportadora ON tbTransportadoraCaminhao (cdTransportadora, cdCaminhaoStatus);

-- Routes: 1 active, 2 inactive.
CREATE TABLE tbRotaStatus (
    cdRotaStatus INTEGER NOT NULL PRIMARY KEY,
    nmRotaStatus VARCHAR(255) NOT NULL
);

-- The box type the route's volumes travel in, and its default driver and truck (NULL for none).
CREATE TABLE tbRota (
    cdRota INTEGER NOT NULL PRIMARY KEY,
    nmRota VARCHAR(255) NOT NULL,
    cdRotaStatus INTEGER NOT NULL REFERENCES tbRotaStatus (cdRotaStatus),
    cdCaixaTipo INTEGER NOT NULL REFERENCES tbCaixaTipo (cdCaixaTipo),
    cdMotorista INTEGER REFERENCES tbTransportadoraMotorista (cdMotorista),
    cdCaminhao INTEGER REFERENCES tbTransportadoraCaminhao (cdCaminhao)
);
CREATE INDEX ixRotaCaixaTipo ON tbRota (cdCaixaTipo, cdRotaStatus);

-- cdRota NULL or 0: a customer without route, with OrdemRota 0. Otherwise OrdemRota is the
-- customer's place in the delivery sequence of its route.
CREATE TABLE tbCliente (
    cdCliente INTEGER NOT NULL PRIMARY KEY,
    nmCliente VARCHAR(255) NOT NULL,
    cdRota INTEGER,
    OrdemRota INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ixClienteRota ON tbCliente (cdRota, OrdemRota);
CREATE INDEX ixClienteNome ON tbCliente (nmCliente);
