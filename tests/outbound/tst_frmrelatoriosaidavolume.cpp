/*
 * Tests the volume inquiry window against the prepared demo database. A code typed into "Cód.
 * Volume" loads the volume into the header, the item lines with their locations, colours and
 * totals, the expedition tab with box and seals, and the history; the cancel button then goes
 * through a question, a warning chosen by the volume's status in the database, a refusal for
 * volumes of integrated orders, and supervisor authorisation for a user without permission. Each
 * test writes the rows it needs with SQL before or after opening the window, and the answers to
 * questions and the supervisor's code are set on the main window before the click. init rebuilds
 * the database before every test and cleanup releases the windows.
 */
#include "../ui/testejanelabanco.h"
#include "apoiosaida.h"
#include "outbound/frmrelatoriosaidavolume.h"
#include "outbound/saidavolume.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace apoiosaida;

// The volume inquiry on the demo as ADMINISTRADOR. Order 100001 (customer 1, 10/12/26,
// NF-480000, status 3) has volumes 5000001-5000003 checked (6); 5000001 in box 1000001 of type
// 1 (800 g), with lots 99 (10 of 10, location 021001001), 174 (11 of 11) and 272 (11 of 11,
// cross-docking bucket). Volume 5000010 of order 100004 (status 3) is in expedition (7);
// 5000013, 5000018 and 5000026 belong to orders already integrated: 100005 (4), 100007
// (finished, 5, its volumes loaded) and 100010 (cancelled, 6).
class TstFrmRelatorioSaidaVolume : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Set only by abrir and cleared in cleanup.
    TfrmRelatorioSaidaVolume *vlJanela = nullptr;

    // The user logged in; the cancel rows pass 3 where permission or a supervisor is tested.
    void abrir(int usuario = 1)
    {
        AbrirPrincipal(usuario, {1000, 700});
        vlJanela = vlPrincipal->Abrir<TfrmRelatorioSaidaVolume>();
        vlJanela->parentWidget()->setGeometry(10, 10, 980, 580);
    }

    // The code typed into "Cód. Volume", then Enter, which leaves the field; the field is read
    // from the event loop: until a volume shows or an error does.
    void digitarVolume(const QString &codigo)
    {
        // The error count is taken before typing, so only an error raised by this code ends the
        // wait.
        const qsizetype erros = mensagens(QStringLiteral("Erro")).size();
        Digitar(vlJanela->edtCodigoVolume, codigo);
        // Waits until a volume is shown (vgVolume set) or a new error is recorded.
        QTRY_VERIFY(vlJanela->vgVolume || mensagens(QStringLiteral("Erro")).size() > erros);
    }

    static QString texto(const TProxyRowSet &linhas, int linha, const QString &coluna)
    {
        // The text the cell displays, so dates and numbers are compared as the grid formats them.
        return linhas.index(linha, linhas.ColunaDoModelo(coluna)).data().toString();
    }

    // The row of the lot, as the grid shows it.
    static int linhaDoLote(const TProxyRowSet &linhas, const QString &lote)
    {
        // The lot's raw value is compared row by row; -1 when no row holds that lot.
        for (int i = 0; i < linhas.rowCount(); ++i) {
            if (linhas.Valor(i, QStringLiteral("nmLote")).toString() == lote)
                return i;
        }
        return -1;
    }

private Q_SLOTS:
    void init()
    {
        // A fresh database each test, so the quantities, seals and statuses written by one test
        // are gone for the next.
        PrepararBanco();
    }

    void cleanup()
    {
        Liberar();
        vlJanela = nullptr;
    }

    // "order.number" finds the volume and writes its own code back; the header, the lines with
    // their locations, totals and colours, the box and seals, the history.
    void mostrarVolume()
    {
        // Against the 10, 11 and 11 requested, lot 99 gets 0, lot 174 gets 4 and lot 272 gets 12:
        // requested 32, attended 16, efficiency 16 / 32 = 50,00 %.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolumeLote SET qtAtendida = 0 WHERE cdVolume = 5000001 AND cdLote = 99"));
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolumeLote SET qtAtendida = 4 WHERE cdVolume = 5000001 AND cdLote = 174"));
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolumeLote SET qtAtendida = 12 WHERE cdVolume = 5000001 AND cdLote = 272"));
        // A seal for the volume, read on the expedition tab.
        dmPrincipal->ExecutarTexto(QStringLiteral("INSERT INTO tbSaidaVolumeLacre (cdVolume, nrLacre) VALUES (5000001, 'LC-0001')"));
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatório de Saida - Volume"));
        QCOMPARE(vlJanela->pgcVolume->currentIndex(), 0);
        // The "order.number" form: order 100001, volume 1, which the field then shows as 5000001.
        digitarVolume(QStringLiteral("100001.1"));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QCOMPARE(vlJanela->edtCodigoVolume->text(), QStringLiteral("5000001"));
        QCOMPARE(vlJanela->edtNumeroVolume->text(), QStringLiteral("1"));
        QCOMPARE(vlJanela->edtCodigoSaida->text(), QStringLiteral("100001"));
        QCOMPARE(vlJanela->edtDataSaida->text(), QStringLiteral("10/12/26"));
        QCOMPARE(vlJanela->edtDocumento->text(), QStringLiteral("NF-480000"));
        QCOMPARE(vlJanela->edtCodigoCliente->text(), QStringLiteral("1"));
        QVERIFY(!vlJanela->edtCliente->text().isEmpty());
        QCOMPARE(vlJanela->edtStatus->text(), QStringLiteral("Conferido"));
        QCOMPARE(vlJanela->edtTipoCaixa->text(), QStringLiteral("Cxa Plastica"));

        const TProxyRowSet &itens = *vlJanela->cdsItens;
        QCOMPARE(itens.rowCount(), 3);
        QCOMPARE(TitulosVisiveis(vlJanela->dbgItens),
                 (QStringList{"Código", "Produto", "Lote", "Vencimento", "Qt. Solicitada", "Qt. Atendida", "Peso (g)",
                              "Endereço Origem", "Separador"}));
        // Lot 99 with nothing attended, lot 174 attended in part, lot 272 above its request.
        const int nada = linhaDoLote(itens, QStringLiteral("L10740181"));
        const int parte = linhaDoLote(itens, QStringLiteral("L11330175"));
        const int acima = linhaDoLote(itens, QStringLiteral("L12070173"));
        // Lot 99's stored location shown as the grid formats it; the cross-docking lot shows a
        // name instead of a location.
        QCOMPARE(texto(itens, nada, QStringLiteral("Endereco")), QStringLiteral("B.10.01.001"));
        QCOMPARE(texto(itens, acima, QStringLiteral("Endereco")), QStringLiteral("Estoque de Cross Docking"));
        QCOMPARE(texto(itens, nada, QStringLiteral("dtVencimento")), QStringLiteral("15/08/26"));
        auto cor = [&](int linha) { return itens.index(linha, 0).data(Qt::BackgroundRole).value<QColor>(); };
        // Nothing attended gives red, part of the request gives yellow; above the request the row
        // has no background at all.
        QCOMPARE(cor(nada), QColor(254, 129, 122));
        QCOMPARE(cor(parte), QColor(255, 255, 168));
        QVERIFY(!itens.index(acima, 0).data(Qt::BackgroundRole).isValid());
        QCOMPARE(vlJanela->lblItens->text(), QStringLiteral("Itens: 3"));
        QCOMPARE(vlJanela->lblSolicitado->text(), QStringLiteral("Solicitado: 32"));
        QCOMPARE(vlJanela->lblAtendido->text(), QStringLiteral("Atendido: 16"));
        QCOMPARE(vlJanela->lblEficiencia->text(), QStringLiteral("Eficiência: 50,00 %"));
        // The grid's weights are grams: the items' total in kilograms with three decimals, and the
        // volume's weight adds the 800 g of box type 1.
        const double peso = itens.Soma(QStringLiteral("Peso"));
        QCOMPARE(vlJanela->lblPesoItens->text(),
                 QStringLiteral("Peso Itens: %1 Kg").arg(QLocale().toString(peso / 1000.0, 'f', 3)));
        QCOMPARE(vlJanela->lblPesoVolume->text(),
                 QStringLiteral("Peso Volume: %1 Kg").arg(QLocale().toString((peso + 800) / 1000.0, 'f', 3)));
        // Pending paints are processed so the saved picture shows the loaded volume.
        QCoreApplication::processEvents();
        SalvarImagem(vlJanela->parentWidget(), QStringLiteral("frmrelatoriosaidavolume-itens"));

        // The address column sorts by the stored location.
        QTest::mouseClick(vlJanela->dbgItens->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(vlJanela->dbgItens->horizontalHeader()->sectionViewportPosition(
                                     itens.ColunaDoModelo(QStringLiteral("Endereco"))) + 5, 5));
        // The click on the address column's header sorts the rows but keeps all three.
        QCOMPARE(itens.rowCount(), 3);

        // The third tab, with the box and seals.
        vlJanela->pgcVolume->setCurrentIndex(2);
        QCOMPARE(vlJanela->edtCodigoCaixa->text(), QStringLiteral("1000001"));
        QCOMPARE(vlJanela->cdsLacres->rowCount(), 1);
        QCOMPARE(texto(*vlJanela->cdsLacres, 0, QStringLiteral("nrLacre")), QStringLiteral("LC-0001"));
        QCoreApplication::processEvents();
        SalvarImagem(vlJanela->parentWidget(), QStringLiteral("frmrelatoriosaidavolume-expedicao"));

        // Another volume: one without a box leaves "Cód. Caixa" empty.
        digitarVolume(QStringLiteral("5000002"));
        // The field now shows volume 2 of the same order.
        QCOMPARE(vlJanela->edtNumeroVolume->text(), QStringLiteral("2"));
        QCOMPARE(vlJanela->edtCodigoCaixa->text(), QString());
        // No box and no seals: both come from this volume, not the one shown before.
        QCOMPARE(vlJanela->cdsLacres->rowCount(), 0);
    }

    void codigoRecusado_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("erro");
        // Letters are refused as an invalid code; order 100001 has no volume 9.
        QTest::newRow("letras") << "abc" << "Código Inválido!";
        QTest::newRow("inexistente") << "100001.9" << "Código do Volume não encontrado!";
    }

    void codigoRecusado()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, erro);
        abrir();
        digitarVolume(codigo);
        QTRY_COMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
        QVERIFY2(mensagens(QStringLiteral("Erro")).first().endsWith(erro), qPrintable(mensagens(QStringLiteral("Erro")).first()));
        // Nothing was loaded: no volume shown and its number empty.
        QVERIFY(!vlJanela->vgVolume);
        QCOMPARE(vlJanela->edtNumeroVolume->text(), QString());
    }

    // The cancellation: No at the question writes nothing; Yes tells what to do with the
    // products by the volume's status at that moment, cancels it (status 11, lots at 0, a new
    // history row) and shows it again. A volume of an integrated order is refused.
    void cancelar_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<qint64>("volume");
        QTest::addColumn<int>("statusAntes"); // written after the volume is shown; 0 keeps it
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("supervisor");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<QString>("observacao");
        // The warnings as the window shows them, with "\r" line breaks.
        const QString conferido = "Após CANCELAR este VOLUME os produtos Separados e/ou Conferidos\rdeverão voltar para "
                                  "endereço de Origem(ou INVENTARIAR)";
        const QString expedicao = "Após CANCELAR este VOLUME os produtos deverão ser \rencaminhados para ÁREA DE ESPERA";
        // No to the question: no warning, no error, nothing written.
        QTest::newRow("não") << 1 << qint64(5000001) << 0 << QList<bool>{false} << 0 << "" << "" << "";
        QTest::newRow("conferido") << 1 << qint64(5000001) << 0 << QList<bool>{true} << 0 << conferido << "" << "Cancelado";
        QTest::newRow("em expedição") << 1 << qint64(5000010) << 0 << QList<bool>{true} << 0 << expedicao << "" << "Cancelado";
        // Shown as checked, then set to 7 in the database: the warning follows the status at the
        // click, not the one on screen.
        QTest::newRow("status de agora") << 1 << qint64(5000001) << 7 << QList<bool>{true} << 0 << expedicao << "" << "Cancelado";
        // At status 2 the cancellation goes ahead with no warning.
        QTest::newRow("impresso, sem aviso") << 1 << qint64(5000001) << 2 << QList<bool>{true} << 0 << "" << "" << "Cancelado";
        // The warning still appears, then the refusal; nothing is written.
        QTest::newRow("saída integrada") << 1 << qint64(5000013) << 0 << QList<bool>{true} << 0 << expedicao
                                         << "Operação não permitida!\r\nEste Volume não pode ser cancelado porque a Saída "
                                            "já foi integrada com o ERP."
                                         << "";
        QTest::newRow("saída finalizada") << 1 << qint64(5000018) << 0 << QList<bool>{true} << 0 << conferido
                                          << "Operação não permitida!\r\nEste Volume não pode ser cancelado porque a Saída "
                                             "já foi integrada com o ERP."
                                          << "";
        QTest::newRow("saída cancelada") << 1 << qint64(5000026) << 0 << QList<bool>{true} << 0 << conferido
                                         << "Operação não permitida!\r\nEste Volume não pode ser cancelado porque a Saída "
                                            "já foi integrada com o ERP."
                                         << "";
        // User 3 answers Yes twice and supervisor 2 authorises; the history names the supervisor.
        QTest::newRow("com o supervisor") << 3 << qint64(5000001) << 0 << QList<bool>{true, true} << 2 << conferido << ""
                                          << "Cancelado - Autorizado por: 2 - MARIA APARECIDA SOUZA";
        // With no supervisor the refusal comes before any warning.
        QTest::newRow("sem autorização") << 3 << qint64(5000001) << 0 << QList<bool>{true} << 0 << ""
                                         << "Operação cancelada!\rUsuário sem permissão." << "";
    }

    void cancelar()
    {
        QFETCH(int, usuario);
        QFETCH(qint64, volume);
        QFETCH(int, statusAntes);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, supervisor);
        QFETCH(QString, aviso);
        QFETCH(QString, erro);
        QFETCH(QString, observacao);
        abrir(usuario);
        digitarVolume(QString::number(volume));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        // The status on screen before any change, compared again when nothing is written.
        const QString statusMostrado = vlJanela->edtStatus->text();
        if (statusAntes)
            dmPrincipal->ExecutarTexto(
                QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = %1 WHERE cdVolume = %2").arg(statusAntes).arg(volume));
        // A picture of the database taken before the click; when nothing is to be written it must
        // come out the same.
        const QStringList antes = instantaneo();
        const int historicos = vlJanela->cdsHistorico->rowCount();
        // The answers are given to the questions in the order they are asked.
        vlPrincipal->mensagens.respostas = respostas;
        vlPrincipal->autorizador.codigo = supervisor;
        QTest::mouseClick(vlJanela->btnCancelarVolume, Qt::LeftButton);

        // The cancel question must default to No, so Enter alone does not cancel.
        for (const GravadorMensagens::Mensagem &m : vlPrincipal->mensagens.mensagens) {
            if (m.texto == QStringLiteral("Deseja CANCELAR este Volume?"))
                QCOMPARE(m.padrao, TRespostaPadrao::Nao);
        }
        QCOMPARE(mensagens(QStringLiteral("Aviso")), aviso.isEmpty() ? QStringList() : QStringList{aviso});
        if (!erro.isEmpty()) {
            QCOMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
            QVERIFY2(mensagens(QStringLiteral("Erro")).first().endsWith(erro), qPrintable(mensagens(QStringLiteral("Erro")).first()));
        } else {
            QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        }
        if (observacao.isEmpty()) {
            // Nothing written; the window still shows the volume.
            QCOMPARE(instantaneo(), antes);
            QCOMPARE(mensagens(QStringLiteral("Informacao")), QStringList());
            QVERIFY(vlJanela->vgVolume);
            // Only when the status was not rewritten, since after a rewrite the window still shows
            // the earlier value.
            if (!statusAntes)
                QCOMPARE(vlJanela->edtStatus->text(), statusMostrado);
            return;
        }
        QCOMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Cancelamento realizado com sucesso!")});
        // Status 11 and every lot's attended quantity back to 0.
        QCOMPARE(escalar(QStringLiteral("SELECT cdVolumeStatus FROM tbSaidaVolume WHERE cdVolume = %1").arg(volume)), qint64(11));
        QCOMPARE(escalar(QStringLiteral("SELECT SUM(qtAtendida) FROM tbSaidaVolumeLote WHERE cdVolume = %1").arg(volume)), qint64(0));
        const RowSet auditoria = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT cdUsuario, Observacao FROM tbHistorico WHERE cdFuncao = 30 AND cdRegistro = %1").arg(volume), {});
        QCOMPARE(auditoria.QuantidadeLinhas(), 1);
        QCOMPARE(auditoria.Inteiro(0, QStringLiteral("cdUsuario")), qint64(usuario));
        QCOMPARE(auditoria.Texto(0, QStringLiteral("Observacao")), observacao);
        // Shown again as it now is.
        QCOMPARE(vlJanela->edtStatus->text(), QStringLiteral("Cancelado"));
        QCOMPARE(vlJanela->cdsHistorico->rowCount(), historicos + 1);
        // The grid reloaded: every attended quantity is now 0.
        QCOMPARE(vlJanela->cdsItens->Soma(QStringLiteral("qtAtendida")), 0.0);
        vlJanela->pgcVolume->setCurrentIndex(1);
        QCoreApplication::processEvents();
        // The history tab is saved as a picture only for the supervisor row.
        if (QByteArray(QTest::currentDataTag()) == "com o supervisor")
            SalvarImagem(vlJanela->parentWidget(), QStringLiteral("frmrelatoriosaidavolume-historico"));
    }

    // With customer data hidden the order has no customer: the fields say so.
    void clienteOculto()
    {
        // Parameter saiExibirDadosCliente set to '0' before the window opens, so the window reads
        // it when loading.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"));
        abrir();
        digitarVolume(QStringLiteral("5000001"));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QCOMPARE(vlJanela->edtCodigoCliente->text(), QString());
        // The code is left empty and the name replaced; the order itself is still shown.
        QCOMPARE(vlJanela->edtCliente->text(), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
        QCOMPARE(vlJanela->edtCodigoSaida->text(), QStringLiteral("100001"));
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioSaidaVolume)
#include "tst_frmrelatoriosaidavolume.moc"
