#pragma once

#include "ui/gradelista.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantHash>
#include <functional>
#include <optional>

class RowSet;
class TProxyRowSet;

// What a monitor window knows of where it was opened from: the values its header fields show
// and its statement reads, by name (cdRota, nmRota, cdCliente ...). A level passes it down to
// the next with the values of the row double-clicked added.
using TContextoAcompanhamento = QVariantHash;

// A read-only field of a level's header: the context value it shows, its caption, its width in
// characters and whether it starts a new row of fields (a row too wide for the screen wraps too).
struct TCampoCabecalho {
    const char *nome;
    const char *rotulo;
    int largura = 8;
    bool novaLinha = false;
};

// One level of a monitor (routes, loads of a route, customers ... volumes of an order) as data:
// the window made from it (TfrmAcompanhamento) is the same for every level.
struct TNivelAcompanhamento {
    // The name the window logs under and remembers its place by, and its caption.
    QString classe;
    QString titulo;
    QList<TCampoCabecalho> cabecalho;
    QList<TColunaGrade> colunas;
    // The column that names a row (kept current across refreshes) and the one that takes the
    // room the others leave.
    QString chave;
    QString colunaElastica;
    // The level's rows for the context; it raises when the statement fails.
    std::function<RowSet(const TContextoAcompanhamento &)> ler;
    // The background of a row, and the legend of the colours.
    TGradeLista::CorLinha cor;
    QList<QPair<QColor, QString>> legenda;
    // The totals label: its name, its text before the first reading, and its text for the rows
    // shown (none: it keeps what it said).
    QString nomeTotal;
    QString textoTotalInicial;
    std::function<std::optional<QString>(const TProxyRowSet &)> total;
    // The values a row passes to the next level; none on the last level.
    std::function<void(const RowSet &linhas, int linha, TContextoAcompanhamento &contexto)> descer;
    // Whether the list may be exported as a spreadsheet from the toolbar.
    bool exportar = false;
};

// The checking monitor's top level filters: the order day typed ("Dt. Saída", empty for every
// day) and a warehouse sector chosen ("Setor", "Todos" for every sector). The window writes them
// into the context as Data (the text as typed), Setor (the name) and cdEnderecoSetor (the code,
// empty for every sector).
struct TFiltroAcompanhamento {
    // The sectors offered after "Todos": name and code, in the order to show.
    std::function<QList<QPair<QString, QString>>()> setores;
};
