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

-- Loads: one trip of one truck with one driver on one route. The four measures (truck usable
-- volume in cm³ and capacity in grams, the load's volume in cm³ and weight in grams) are NULL
-- until the loading ends, and then frozen.
CREATE TABLE tbCargaStatus (
    cdCargaStatus INTEGER NOT NULL PRIMARY KEY,
    nmCargaStatus VARCHAR(255) NOT NULL
);

CREATE TABLE tbCarga (
    cdCarga INTEGER NOT NULL PRIMARY KEY,
    cdCargaStatus INTEGER NOT NULL REFERENCES tbCargaStatus (cdCargaStatus),
    cdRota INTEGER NOT NULL REFERENCES tbRota (cdRota),
    cdMotorista INTEGER NOT NULL REFERENCES tbTransportadoraMotorista (cdMotorista),
    cdCaminhao INTEGER NOT NULL REFERENCES tbTransportadoraCaminhao (cdCaminhao),
    dtInicial DATETIME NOT NULL,
    dtFinal DATETIME NOT NULL,
    dtExpedicao DATETIME,
    VolumeCaminhao BIGINT,
    CapacidadeCaminhao BIGINT,
    VolumeCarga BIGINT,
    PesoCarga BIGINT
);
CREATE INDEX ixCargaStatus ON tbCarga (cdCargaStatus, cdRota);
CREATE INDEX ixCargaRota ON tbCarga (cdRota, dtInicial);
-- The loads not yet gone (up to loaded), by route: the loading monitor starts from them, not from
-- the years of loads delivered. A statement reaches it only with this same condition in its WHERE.
CREATE INDEX ixCargaAberta ON tbCarga (cdRota, cdCargaStatus) WHERE cdCargaStatus <= 5;

-- The filters ticked when the load was saved.
CREATE TABLE tbCargaCliente (
    cdCarga INTEGER NOT NULL,
    cdCliente INTEGER NOT NULL,
    PRIMARY KEY (cdCarga, cdCliente)
);

CREATE TABLE tbCargaSetor (
    cdCarga INTEGER NOT NULL,
    cdEnderecoSetor INTEGER NOT NULL,
    PRIMARY KEY (cdCarga, cdEnderecoSetor)
);

CREATE TABLE tbCargaSaidaTipo (
    cdCarga INTEGER NOT NULL,
    cdSaidaTipo INTEGER NOT NULL,
    PRIMARY KEY (cdCarga, cdSaidaTipo)
);

-- Volumes checked or loaded one by one with a scanner (written by the handheld modules); a
-- volume is in at most one load's rows.
CREATE TABLE tbCargaConferencia (
    cdCarga INTEGER NOT NULL,
    cdVolume BIGINT NOT NULL PRIMARY KEY
);
CREATE INDEX ixCargaConferenciaCarga ON tbCargaConferencia (cdCarga);
