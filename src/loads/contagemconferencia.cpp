/*
 * Builds a count of volumes per key from a row set and compares two such counts. DaLista keys each
 * row by order or customer code, as PorSaida chooses. Diferencas then sets a stored count against
 * a fresh one and lists every key whose number changed, appeared or vanished.
 */
#include "loads/contagemconferencia.h"

#include <QSet>

QString TContagemConferencia::ColunaChave(bool porSaida)
{
    return porSaida ? QStringLiteral("cdSaida") : QStringLiteral("cdCliente");
}

TContagemConferencia TContagemConferencia::DaLista(const RowSet &lista, bool porSaida)
{
    TContagemConferencia contagem;
    contagem.PorSaida = porSaida;
    const QString chave = ColunaChave(porSaida);
    for (int i = 0; i < lista.QuantidadeLinhas(); ++i)
        contagem.Volumes.insert(lista.Inteiro(i, chave), lista.Inteiro(i, QStringLiteral("qtVolumes")));
    return contagem;
}

QStringList TContagemConferencia::Diferencas(const TContagemConferencia &atual) const
{
    // The two key lists are merged, sorted and deduplicated so each key is reported once, in
    // ascending order.
    QList<qint64> chaves = Volumes.keys() + atual.Volumes.keys();
    std::sort(chaves.begin(), chaves.end());
    chaves.erase(std::unique(chaves.begin(), chaves.end()), chaves.end());
    QStringList diferencas;
    for (const qint64 chave : chaves) {
        const qint64 antes = Volumes.value(chave);
        const qint64 agora = atual.Volumes.value(chave);
        // The presence test is needed because value() returns 0 for a missing key. A key held with
        // 0 volumes in one count and absent from the other still compares equal, yet it is
        // reported as "eram 0 volumes, agora 0".
        if (antes != agora || Volumes.contains(chave) != atual.Volumes.contains(chave))
            diferencas << QStringLiteral("%1 %2 (eram %3 volumes, agora %4)")
                              .arg(PorSaida ? QStringLiteral("Saída") : QStringLiteral("Cliente"))
                              .arg(chave)
                              .arg(antes)
                              .arg(agora);
    }
    return diferencas;
}
