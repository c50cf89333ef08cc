#pragma once

#include "ui/relatorio/exportadorrelatorio.h"

class IPedidoEmail;

// The report e-mailed as a PDF attachment: the PDF is written to the report folder under the
// window's caption, then the message is confirmed (server, recipients, password) and sent with
// the context's text. Giving up in the dialog sends nothing.
class TExportadorEmail : public IExportadorRelatorio
{
public:
    // pedido: who confirms the message; none for the program's dialog.
    explicit TExportadorEmail(IPedidoEmail *pedido = nullptr) : vlPedido(pedido) {}

    QString Titulo() const override { return QStringLiteral("Enviar por E-mail (PDF)"); }
    QString Filtro() const override { return {}; }
    QString Extensao() const override { return {}; }
    QString MensagemConcluida() const override { return QStringLiteral("E-mail enviado com sucesso!"); }
    bool Exportar(const TLayoutRelatorio &relatorio, const QString &caminho, const TContextoExportacao &contexto) override;

private:
    IPedidoEmail *vlPedido;
};
