#pragma once

#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/descricaorelatorio.h"
#include "ui/relatorio/destinorelatorio.h"
#include "ui/relatorio/servicosrelatorio.h"

#include <QString>

class QWidget;
class TfrmVisualizarRelatorio;

// Who a report is printed for: the common footer of every report ("Módulo:", "Versão:",
// "Usuário:"), whichever way the report was started.
struct TRodapeRelatorio
{
    QString modulo;
    QString versao;
    QString usuario;
};

// The one way a report reaches the user: a description (of a report window, of the report
// project, of a grid) and its data sets are given the common footer, laid out at once (data that
// do not fit the report fail before any window, page or file) and sent to the preview, the
// printer or a PDF file. The preview proposes its files in `pasta`.
class TExecutorRelatorio
{
public:
    TExecutorRelatorio(const TServicosRelatorio &servicos, TRodapeRelatorio rodape, QString pasta, QWidget *principal)
        : vlServicos(servicos), vlRodape(std::move(rodape)), vlPasta(std::move(pasta)), vlPrincipal(principal)
    {
    }

    // The preview, shown maximised over the main window and freed when closed; none for the
    // printer and the PDF file. `titulo` names the exported files; `textoEmail` is the text of
    // the e-mailed report.
    TfrmVisualizarRelatorio *Executar(TDescricaoRelatorio descricao, const TDadosRelatorio &dados, TDestinoRelatorio destino,
                                      const QString &titulo, const QString &arquivoPdf = QString(),
                                      const QString &textoEmail = QString()) const;

    // The footer's variables set on a description.
    void DefinirRodape(TDescricaoRelatorio &descricao) const;

private:
    TServicosRelatorio vlServicos;
    TRodapeRelatorio vlRodape;
    QString vlPasta;
    QWidget *vlPrincipal;
};
