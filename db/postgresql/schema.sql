-- Tables of the warehouse database that the shipping module uses (PostgreSQL).
-- Unquoted names fold to lower case; the program finds columns without regard to case.

-- The programs of the suite; Versao is the version each module registered last.
CREATE TABLE IF NOT EXISTS TbModulo (
    cdModulo INTEGER NOT NULL PRIMARY KEY,
    nmModulo VARCHAR(255) NOT NULL,
    Versao VARCHAR(50)
);
