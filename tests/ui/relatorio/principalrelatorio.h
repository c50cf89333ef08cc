#pragma once

// Support of the report window tests: a main window with a session user whose name holds a
// quote, the program directory of the test and the services answered by the test (messages,
// save dialog, print dialog), without database.

#include "../janelasteste.h"
#include "access/usuario.h"
#include "ui/relatorio/servicoimpressao.h"

#include <QMainWindow>
#include <QPrinter>
#include <QStringList>

namespace apoio {

// The print dialog answered by the test: the printer writes a PDF file of its own.
class ImpressaoTeste : public IServicoImpressao
{
public:
    bool EscolherImpressora(QPrinter &impressora, int paginas, QWidget *) override
    {
        pedidos.append(paginas);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        return imprime;
    }
    QString arquivo;
    bool imprime = true;
    QList<int> pedidos;
};

// The save dialog answered by the test; keeps the file it proposed.
class ArquivoRelatorioTeste : public IServicoArquivo
{
public:
    QString SalvarArquivo(const QString &titulo, const QString &filtro, const QString &extensao) override
    {
        return SalvarArquivoProposto(titulo, filtro, extensao, QString());
    }
    QString SalvarArquivoProposto(const QString &, const QString &filtro, const QString &, const QString &proposto) override
    {
        filtros.append(filtro);
        propostos.append(proposto);
        return resposta;
    }
    QString resposta;
    QStringList filtros;
    QStringList propostos;
};

// The main window as report windows see it: a session user whose name holds a quote, the
// program directory of the test, the services of the test. No database.
class PrincipalRelatorio : public QMainWindow, public IJanelaPrincipal
{
public:
    PrincipalRelatorio() : fabrica(*this, TServicosJanela{mensagens, arquivos, som, url, autorizador})
    {
        usuario.Codigo = 7;
        usuario.Nome = QStringLiteral("D'Ávila");
        setWindowTitle(QStringLiteral("Vexo WMS - Expedição"));
        resize(1000, 700);
        DefinirImpressaoDaAplicacao(&impressao);
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(&mensagens);
    }
    ~PrincipalRelatorio() override
    {
        DefinirImpressaoDaAplicacao(nullptr);
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(nullptr);
    }

    TUsuario *Usuario() const override { return const_cast<TUsuario *>(&usuario); }
    TImpressora *Impressora() const override { return nullptr; }
    const QList<QPixmap> &ImagemAtivo() const override { return imagens; }
    QString NomeComputador() const override { return QStringLiteral("ESTACAO-TESTE"); }
    QString Path() const override { return diretorio; }
    void HabilitarAtalhos() override {}

    GravadorMensagens mensagens;
    ArquivoRelatorioTeste arquivos;
    SomTeste som;
    UrlTeste url;
    AutorizadorTeste autorizador;
    ImpressaoTeste impressao;
    TFabricaJanelas fabrica;
    TUsuario usuario;
    QString diretorio;
    QList<QPixmap> imagens;
};

} // namespace apoio
