#pragma once

#include "data/dmprincipal.h"

#include <QTest>

// The boxes of the box reports' tests, beside the demo's.
namespace apoiorelatoriocaixas {

// Two routes of their own: route 921 with customers 9211 and 9212, route 922 with customer
// 9221. Orders (volume codes are the order's code followed by the volume's number):
//   992101 of 9211 on 01/03/2027 10:30, three volumes;
//   992102 of 9212 on 01/03/2027 09:00, one volume;
//   992103 of 9212 on 02/03/2027 18:45 (late on the day), one volume;
//   992104 of 9221 on 05/03/2027 08:00, two volumes in the same box.
// Boxes:
//   9900001 at a store (3): went out with 992101/1, then with 992103/1 (the latest);
//   9900002 in transit (5): both volumes of 992104;
//   9900003 busy (2): carries 992101/2;
//   9900004 busy (2): no volume ever carried it;
//   9900005 available (1): came back from 992101/3;
//   9900006 withdrawn (4) after a trip with a volume of the demo;
//   9900007 withdrawn (4), never used;
//   9900008 at a store (3): 992102/1.
inline void montarCenario()
{
    auto sql = [](const QString &texto, const QVariantList &valores = {}) { dmPrincipal->ExecuteSql(texto, valores); };
    sql(QStringLiteral("INSERT INTO tbRota (cdRota, nmRota, cdRotaStatus, cdCaixaTipo) VALUES (921, 'ZZ CAIXAS A', 1, 1), "
                       "(922, 'ZZ CAIXAS B', 1, 1)"));
    sql(QStringLiteral("INSERT INTO tbCliente (cdCliente, nmCliente, cdRota, OrdemRota) VALUES (9211, 'ZZ LOJA A1', 921, 1), "
                       "(9212, 'ZZ LOJA A2', 921, 2), (9221, 'ZZ LOJA B1', 922, 1)"));
    const QList<QVariantList> saidas = {{992101, "2027-03-01 10:30:00.000", 9211},
                                        {992102, "2027-03-01 09:00:00.000", 9212},
                                        {992103, "2027-03-02 18:45:00.000", 9212},
                                        {992104, "2027-03-05 08:00:00.000", 9221}};
    for (const QVariantList &s : saidas)
        sql(QStringLiteral("INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente) "
                           "VALUES (:pSaida, :pData, 'NF', 1, 5, :pCliente)"),
            s);
    for (int caixa = 1; caixa <= 8; ++caixa)
        sql(QStringLiteral("INSERT INTO tbCaixa (cdCaixa, cdCaixaTipo, cdCaixaStatus) VALUES (:pCaixa, 1, 1)"), {9900000 + caixa});
    const QList<QList<qint64>> volumes = {{992101, 1, 9900001}, {992101, 2, 9900003}, {992101, 3, 9900005},
                                          {992102, 1, 9900008}, {992103, 1, 9900001}, {992104, 1, 9900002},
                                          {992104, 2, 9900002}};
    for (const QList<qint64> &v : volumes)
        sql(QStringLiteral("INSERT INTO tbSaidaVolume (cdVolume, cdSaida, nrVolume, cdCaixaTipo, cdVolumeStatus, cdCaixa) "
                           "VALUES (:pVolume, :pSaida, :pNr, 1, 10, :pCaixa)"),
            {v[0] * 10 + v[1], v[0], v[1], v[2]});
    // The withdrawn 9900006 travelled once, with a volume of an order of the demo.
    sql(QStringLiteral("UPDATE tbSaidaVolume SET cdCaixa = 9900006 WHERE cdVolume = "
                       "(SELECT MIN(cdVolume) FROM tbSaidaVolume WHERE cdCaixa IS NULL AND cdSaida < 900000)"));
    const QList<QList<int>> status = {{1, 3}, {2, 5}, {3, 2}, {4, 2}, {5, 1}, {6, 4}, {7, 4}, {8, 3}};
    for (const QList<int> &s : status)
        sql(QStringLiteral("UPDATE tbCaixa SET cdCaixaStatus = :pStatus, cdCaixaMotivoRetirada = "
                           "CASE WHEN :pStatus2 = 4 THEN 1 END WHERE cdCaixa = :pCaixa"),
            {s[1], s[1], 9900000 + s[0]});
}

} // namespace apoiorelatoriocaixas
