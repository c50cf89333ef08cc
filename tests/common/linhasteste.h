#pragma once

// Row sets the grid and row-set tests share.

#include "data/consulta.h"
#include "data/dmprincipal.h"
#include "data/rowset.h"

namespace linhasteste {

// Orders as the grids hold them; order 4 has no tick (NULL).
inline RowSet Saidas()
{
    RowSet rs;
    for (const char *nome : {"cdSaida", "qtVolumes", "qtExpedicao", "cdRota", "Ativo"})
        rs.AdicionarColuna({QString::fromLatin1(nome), QMetaType(QMetaType::LongLong)});
    rs.AdicionarColuna({QStringLiteral("nmCliente"), QMetaType(QMetaType::QString)});
    rs.AdicionarLinha({1, 3, 3, 10, 1, QStringLiteral("ANA")});
    rs.AdicionarLinha({2, 3, 1, 10, 0, QStringLiteral("BRUNO")});
    rs.AdicionarLinha({3, 2, 0, 20, 1, QStringLiteral("O'HARA")});
    rs.AdicionarLinha({4, 5, 5, 20, QVariant(), QStringLiteral("DIEGO")});
    return rs;
}

// The modules of the database, read by the main connection: a text, a number and a NULL column.
inline RowSet Modulos()
{
    return dmPrincipal->Abrir(TConsulta(QStringLiteral("qryModulos"),
                                        QStringLiteral("select cdModulo, nmModulo as NomeModulo, Versao, "
                                                       "CAST(NULL AS INTEGER) as qtNada from TbModulo order by cdModulo")));
}

} // namespace linhasteste
