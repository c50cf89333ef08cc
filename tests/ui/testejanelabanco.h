#pragma once

#include "janelasteste.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"

#include <QLocale>
#include <memory>

// The fixture of a window test on the demo database, whose main() is VEXO_TESTE_JANELAS_BANCOS:
// the test class derives from it and runs once on SQLite and once more on PostgreSQL. Each test
// function gets a fresh database (PrepararBanco from init(), Liberar from cleanup()) and opens its
// window in a main window of its own, whose toolbar the person clicks and whose recorder keeps the
// boxes the window shows.
class TesteJanelaBanco : public QObject
{
public:
    explicit TesteJanelaBanco(TipoBancoTeste tipo) : vlTipo(tipo) {}

protected:
    // Brazilian formats, and a fresh demo database, connected.
    void PrepararBanco()
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        vlBanco = std::make_unique<BancoTeste>(vlTipo);
        vlBanco->Conectar();
    }

    // The main window with its windows (which log their closing while the session exists), then
    // the database.
    void Liberar()
    {
        vlPrincipal.reset();
        vlBanco.reset();
    }

    // The main window of the session user `usuario`, shown and active; the size it is given
    // (none: its own) leaves room for the window's frame.
    void AbrirPrincipal(int usuario, QSize tamanho = QSize())
    {
        vlPrincipal = std::make_unique<PrincipalTeste>(usuario);
        if (tamanho.isValid())
            vlPrincipal->resize(tamanho);
        vlPrincipal->show();
        QVERIFY(QTest::qWaitForWindowActive(vlPrincipal.get()));
    }

    // A toolbar button, as the person clicks it once the main window has the keyboard again (the
    // wait window of the last action gives it back through the event loop).
    void clicar(TAtalhos atalho)
    {
        QTRY_VERIFY(vlPrincipal->isActiveWindow());
        QToolButton *botao = vlPrincipal->Botao(atalho);
        QVERIFY2(botao && botao->isEnabled(), qPrintable(QString::number(atalho)));
        QTest::mouseClick(botao, Qt::LeftButton);
    }

    // "Exportar" from the toolbar into `arquivo`, as the person saves it: the success message, then
    // the text of the spreadsheet written (empty when the export did not end well).
    QString exportarPlanilha(const QString &arquivo)
    {
        vlPrincipal->arquivos.resposta = arquivo;
        clicar(aExportar);
        const QStringList sucesso{QStringLiteral("Exportação realizada com sucesso!")};
        [&] { QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), sucesso); }();
        return mensagens(QStringLiteral("Informacao")) == sucesso ? LerPlanilhaExportada(arquivo) : QString();
    }

    // "Imprimir" asked for without a result (the toolbar does not offer it then): the one
    // information "Não há dados para gerar relatório..." under `titulo`, and no report.
    template <class Janela> void conferirImprimirSemDados(Janela &janela, const QString &titulo)
    {
        QVERIFY(janela.Proteger([&janela] { janela.Imprimir(); }));
        QCOMPARE(vlPrincipal->mensagens.mensagens.size(), 1);
        QCOMPARE(vlPrincipal->mensagens.mensagens.first().texto, QStringLiteral("Não há dados para gerar relatório..."));
        QCOMPARE(vlPrincipal->mensagens.mensagens.first().titulo, titulo);
        QVERIFY(!vlPrincipal->findChild<TfrmVisualizarRelatorio *>());
    }

    // The texts of the boxes of a type ("Erro", "Informacao", "Aviso", "Pergunta") shown so far.
    QStringList mensagens(const QString &tipo) const { return vlPrincipal->mensagens.Textos(tipo); }

    TipoBancoTeste vlTipo;
    std::unique_ptr<BancoTeste> vlBanco;
    std::unique_ptr<PrincipalTeste> vlPrincipal;
};
