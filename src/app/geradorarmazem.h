#pragma once

#include <QSqlDatabase>
#include <functional>

// Fills a database that already holds the schema and the demo rows with a large warehouse:
// outbound orders of one to eight volumes in the states of a working year (most delivered,
// some in expedition, checked, in re-checking or cancelled), their product and lot lines, the
// reservations of the volumes not yet gone, the expedition stock of registered volumes and the
// status history. Order statuses follow the roll-up rule. Built in one transaction with
// prepared statements; a million volumes take a few minutes on SQLite.
class TGeradorArmazem
{
public:
    struct Resultado
    {
        qint64 saidas = 0;
        qint64 volumes = 0;
        qint64 linhas = 0; // every row written
    };

    // progresso receives the volumes written so far.
    static Resultado Gerar(QSqlDatabase &db, qint64 volumes, quint32 semente = 20261213,
                           const std::function<void(qint64)> &progresso = {});
};
