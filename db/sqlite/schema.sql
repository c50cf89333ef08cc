-- Tables of the warehouse database that the shipping module uses (SQLite).
-- Dates are kept as local-time text 'yyyy-MM-dd HH:mm:ss.zzz'.

-- The programs of the suite; Versao is the version each module registered last.
CREATE TABLE IF NOT EXISTS TbModulo (
    cdModulo INTEGER NOT NULL PRIMARY KEY,
    nmModulo VARCHAR(255) NOT NULL,
    Versao VARCHAR(50)
);
