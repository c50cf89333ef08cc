#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <functional>

// Fills a database that already holds the schema and the demo rows with a large warehouse:
// outbound orders of one to eight volumes in the states of a warehouse's history (most delivered,
// some in expedition, checked, in re-checking or cancelled), their product and lot lines, the
// reservations of the volumes not yet gone, the expedition stock of registered volumes, the
// status history and the loads: one a day per route and stage (delivered, in transit, loaded;
// on the last day also registered, checked or being loaded), with the measures of the loaded
// ones. Order statuses follow the roll-up rule. On the last day some orders are still being
// checked (their volumes in status 5 with every other lot line checked) and the scanner has read
// two volumes in three of the loads being checked or loaded.
//
// The warehouse ships VolumesPorDia volumes on each working day (Monday to Friday, 07:00 to
// 19:00), the last one being the working day before today: a larger warehouse is a longer
// history, not a busier day, so the orders of one route and day are as many at any size. Only
// the orders of the last DiasEmAberto days may still be in the warehouse (checked, in
// expedition, loaded or in re-checking); older ones left it, so the warehouse's open work is as
// much at any size too.
//
// Built in one transaction; rows go in batches, one statement each (a VALUES list of many rows,
// on PostgreSQL one array per column), so a server sees a round trip per batch and not per row.
// A million volumes take a few minutes on SQLite and on PostgreSQL.
class TGeradorArmazem
{
public:
    static constexpr qint64 VolumesPorDia = 2000;
    static constexpr int DiasEmAberto = 5;

    struct Resultado
    {
        qint64 saidas = 0;
        qint64 volumes = 0;
        qint64 linhas = 0; // every row written
        qint64 cargas = 0;
    };

    // progresso receives the volumes written so far.
    static Resultado Gerar(QSqlDatabase &db, qint64 volumes, quint32 semente = 20261213,
                           const std::function<void(qint64)> &progresso = {});

    // The working days that hold the orders of that many volumes, oldest first, for a warehouse
    // generated on the day hoje.
    static QList<QDate> Dias(qint64 volumes, const QDate &hoje);
};
