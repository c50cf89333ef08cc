/*
 * Tests the order inquiry window against the demo database. Before every test function, and every
 * data row, init rebuilds the database. A slot then opens the main window as a chosen user, opens
 * TfrmRelatorioSaida in a subwindow and types an order code. It checks the header fields, the item
 * and volume grids, their colours and totals, and which toolbar actions are enabled. Deletion and
 * cancellation are driven by queueing answers and a supervisor code on the main window's recorders
 * before acting; results are judged by database snapshots, status codes and audit rows in
 * tbHistorico, and cleanup releases everything and clears vlJanela between slots.
 */
#include "../ui/testejanelabanco.h"
#include "apoiosaida.h"
#include "outbound/frmrelatoriosaida.h"
#include "outbound/frmrelatoriosaidavolume.h"
#include "outbound/frmsaidaregistrarexpedicao.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

using namespace apoiosaida;

// The order inquiry on the demo as ADMINISTRADOR (functions 34 and 58; JOAO PEREIRA has
// neither, MARIA APARECIDA SOUZA both). Order 100001 (customer 1 of route 1, whose box type 1
// holds 24000 cm3 at 85 %) is in picking (3) with volumes 5000001-5000003 checked; order
// 100007 has its volumes loaded (8).
class TstFrmRelatorioSaida : public TesteJanelaBanco
{
    Q_OBJECT

public:
    using TesteJanelaBanco::TesteJanelaBanco;

private:
    // Set by abrir and cleared in cleanup; daJanelaDeRegistro never calls abrir, so there it stays
    // null and that slot works through its own pointers.
    TfrmRelatorioSaida *vlJanela = nullptr;

    // usuario picks the logged-in user. Rows that pass 3 (JOAO PEREIRA, who lacks functions 34 and
    // 58) take the supervisor path, and the audit then records 2 as the authoriser.
    void abrir(int usuario = 1)
    {
        AbrirPrincipal(usuario, {1100, 720});
        vlJanela = vlPrincipal->Abrir<TfrmRelatorioSaida>();
        // The form sits inside a subwindow, so the size goes on parentWidget; this fixed size is
        // what the saved screenshots and the click positions taken from visualRect are measured
        // in.
        vlJanela->parentWidget()->setGeometry(10, 10, 1000, 600);
    }

    // The code typed into "Cód. Saída", then Enter, which leaves the field; read from the event
    // loop: until an order shows or an error does.
    void digitarSaida(const QString &codigo)
    {
        // The error count is taken before typing, so the wait below reacts only to an error raised
        // by this code, not to one left by an earlier step.
        const qsizetype erros = mensagens(QStringLiteral("Erro")).size();
        Digitar(vlJanela->edtCodigoSaida, codigo);
        // Polls the event loop until vgSaida holds a loaded order or a new error arrives; if
        // neither happens before the timeout, the test fails here rather than in a later
        // comparison.
        QTRY_VERIFY(vlJanela->vgSaida || mensagens(QStringLiteral("Erro")).size() > erros);
    }

    // Linear scan of the proxy's rows that returns the first one whose column, read as an integer,
    // equals valor, or -1 when none does. coresDosItens checks linha >= 0 before using it.
    static int linhaDe(const TProxyRowSet &linhas, const QString &coluna, qint64 valor)
    {
        for (int i = 0; i < linhas.rowCount(); ++i) {
            if (linhas.Valor(i, coluna).toLongLong() == valor)
                return i;
        }
        return -1;
    }

    static QColor fundo(const TProxyRowSet &linhas, int linha, const QString &coluna)
    {
        // The column name is mapped to the model column with ColunaDoModelo, then BackgroundRole
        // is read. A cell with no background yields an invalid QColor, which is what the "acima"
        // row expects.
        return linhas.index(linha, linhas.ColunaDoModelo(coluna)).data(Qt::BackgroundRole).value<QColor>();
    }

    // A product of order 100001 in one volume line only, requested more than once.
    static qint64 produtoDeUmaLinha()
    {
        // The subquery counts the volume lines of order 100001 that hold the product; requiring
        // exactly 1 makes the UPDATE in coresDosItens touch a single line. qtSolicitada > 1 keeps
        // the "parte" row (requested minus one) above zero, so it stays apart from "nada". MIN
        // makes the choice repeatable.
        return escalar(QStringLiteral(
            "SELECT MIN(sp.cdProduto) FROM tbSaidaProduto sp WHERE sp.cdSaida = 100001 AND sp.qtSolicitada > 1 AND "
            "(SELECT COUNT(*) FROM tbSaidaVolumeProduto vp JOIN tbSaidaVolume v ON v.cdVolume = vp.cdVolume "
            "WHERE v.cdSaida = 100001 AND vp.cdProduto = sp.cdProduto) = 1"));
    }

    // An order of customer 1 without lines or volumes.
    static void novaSaidaVazia()
    {
        // Status 1, no load, and no rows in tbSaidaProduto or tbSaidaVolume. excluir inserts it
        // for every data row, including "com volumes", which then targets 100001 instead.
        dmPrincipal->ExecutarTexto(QStringLiteral(
            "INSERT INTO tbSaida (cdSaida, dtSaida, nrDocumento, cdSaidaTipo, cdSaidaStatus, cdCliente, cdCarga, "
            "DataHoraProcessamento) VALUES (100099, '2026-12-14 08:00:00.000', 'NF-490000', 1, 1, 1, NULL, "
            "'2026-12-14 08:00:00.000')"));
    }

private Q_SLOTS:
    void init()
    {
        // Runs before each function and each data row, so a cancellation or deletion in one row
        // never leaks into the next.
        PrepararBanco();
    }

    void cleanup()
    {
        Liberar();
        vlJanela = nullptr;
    }

    // Every character but the digits is dropped; the header, the two pages and their totals.
    void mostrarSaida()
    {
        abrir();
        QCOMPARE(vlJanela->windowTitle(), QStringLiteral("Relatório Saída"));
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aPesquisar}));
        // "1000a01" holds a letter; the field keeps only the digits, giving 100001, and no error
        // may follow.
        digitarSaida(QStringLiteral("1000a01"));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QCOMPARE(vlJanela->edtCodigoSaida->text(), QStringLiteral("100001"));
        // The date comes out with a two-digit year.
        QCOMPARE(vlJanela->edtDataSaida->text(), QStringLiteral("10/12/26"));
        QCOMPARE(vlJanela->edtDocumento->text(), QStringLiteral("NF-480000"));
        QCOMPARE(vlJanela->edtCodigoCliente->text(), QStringLiteral("1"));
        QCOMPARE(vlJanela->edtCliente->text(), QStringLiteral("SUPERMERCADO BOM PRECO"));
        QCOMPARE(vlJanela->edtCodigoRota->text(), QStringLiteral("1"));
        QCOMPARE(vlJanela->edtStatus->text(), QStringLiteral("Em Separação"));
        QCOMPARE(vlJanela->edtCarga->text(), QString());
        QVERIFY(!vlJanela->edtTipo->text().isEmpty());
        // Once an order is loaded, the toolbar offers Excluir and Exportar, and Pesquisar is no
        // longer enabled.
        QCOMPARE(vlPrincipal->BotoesHabilitados(), (QList<TAtalhos>{aExcluir, aExportar}));

        const TProxyRowSet &itens = *vlJanela->cdsItens;
        const qint64 linhas = escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaidaProduto WHERE cdSaida = 100001"));
        // One grid row per line of the order in tbSaidaProduto.
        QCOMPARE(itens.rowCount(), int(linhas));
        QCOMPARE(TitulosVisiveis(vlJanela->dbgItens),
                 (QStringList{"Código", "Produto", "Endereço", "Qt. Solicitada", "Qt. Atendida", "Embalagem", "Volume (cm3)",
                              "Peso(Kg)"}));
        // The location through the picking mask: product 1001 is at 031201002 where it is in the order.
        for (int i = 0; i < itens.rowCount(); ++i)
            QVERIFY(itens.index(i, itens.ColunaDoModelo(QStringLiteral("Endereco"))).data().toString().contains(QLatin1Char('.')));
        const qint64 solicitado = escalar(QStringLiteral("SELECT SUM(qtSolicitada) FROM tbSaidaProduto WHERE cdSaida = 100001"));
        QCOMPARE(vlJanela->lblItens->text(), QStringLiteral("Itens: %1").arg(linhas));
        // The label formats the sum with the default locale's separators, so the expected text is
        // built with the same QLocale rather than a bare number.
        QCOMPARE(vlJanela->lblSolicitado->text(), QStringLiteral("Solicitado: %1").arg(QLocale().toString(solicitado)));
        QVERIFY(vlJanela->lblEficiencia->text().startsWith(QStringLiteral("Eficiência: ")));
        QVERIFY(vlJanela->lblEficiencia->text().endsWith(QStringLiteral(" %")));
        // Pending layout and paint events are handled first, so the screenshot shows the finished
        // grid and labels.
        QCoreApplication::processEvents();
        SalvarImagem(vlJanela->parentWidget(), QStringLiteral("frmrelatoriosaida-itens"));

        // A click on "Endereço" sorts by the stored location.
        QHeaderView *titulos = vlJanela->dbgItens->horizontalHeader();
        const int endereco = itens.ColunaDoModelo(QStringLiteral("Endereco"));
        // Clicks 5 pixels into the "Endereço" section at half the header's height;
        // sectionViewportPosition already allows for horizontal scrolling.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(endereco) + 5, titulos->height() / 2));
        QStringList locais;
        for (int i = 0; i < itens.rowCount(); ++i)
            locais << itens.Valor(i, QStringLiteral("nmEndereco")).toString();
        QStringList ordenados = locais;
        ordenados.sort();
        QCOMPARE(locais, ordenados);
        // With a single row any order counts as sorted, so at least two rows are required for the
        // check to mean anything.
        QVERIFY(locais.size() > 1);

        // Page 1 of the tab widget holds the volumes grid.
        vlJanela->pgcSaida->setCurrentIndex(1);
        const TProxyRowSet &volumes = *vlJanela->cdsVolumes;
        // The three checked volumes, 5000001 to 5000003.
        QCOMPARE(volumes.rowCount(), 3);
        QCOMPARE(TitulosVisiveis(vlJanela->dbgVolumes),
                 (QStringList{"Código", "Nº Volume", "Status", "Tipo de Caixa", "Cód. Caixa", "Itens", "Qt. Solicitada",
                              "Qt. Atendida", "Eficiência (%)", "Peso (Kg)"}));
        QCOMPARE(vlJanela->lblVolumes->text(), QStringLiteral("Volumes: 3"));
        // The total weight is written with three decimals in the locale's format, built here from
        // the grid's own sum of Peso.
        QCOMPARE(vlJanela->lblPesoTotal->text(),
                 QStringLiteral("Peso Total: %1 Kg").arg(QLocale().toString(volumes.Soma(QStringLiteral("Peso")), 'f', 3)));
        QCoreApplication::processEvents();
        SalvarImagem(vlJanela->parentWidget(), QStringLiteral("frmrelatoriosaida-volumes"));
    }

    // The colours of an item by what was served of it, and the grey of a line whose volume fills
    // the route's box.
    void coresDosItens_data()
    {
        QTest::addColumn<int>("diferenca"); // served minus requested; -1000: nothing served
        QTest::addColumn<QColor>("cor");
        // Each row pairs a served quantity with the expected background of the product cell.
        // Nothing, part and all each have their own colour; serving more than requested leaves the
        // cell without a background.
        QTest::newRow("nada") << -1000 << QColor(254, 129, 122);
        QTest::newRow("parte") << -1 << QColor(255, 255, 168);
        QTest::newRow("tudo") << 0 << QColor(174, 255, 174);
        QTest::newRow("acima") << 1 << QColor();
    }

    void coresDosItens()
    {
        QFETCH(int, diferenca);
        QFETCH(QColor, cor);
        const qint64 produto = produtoDeUmaLinha();
        QVERIFY(produto > 0);
        const qint64 solicitada =
            escalar(QStringLiteral("SELECT qtSolicitada FROM tbSaidaProduto WHERE cdSaida = 100001 AND cdProduto = %1").arg(produto));
        // With solicitada 5, the rows give 0 (nada), 4 (parte), 5 (tudo) and 6 (acima).
        const qint64 atendida = diferenca == -1000 ? 0 : solicitada + diferenca;
        // Every volume line of the product in order 100001 is updated; produtoDeUmaLinha
        // guarantees there is exactly one.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolumeProduto SET qtAtendida = %1 WHERE cdProduto = %2 AND "
                                                  "cdVolume IN (SELECT cdVolume FROM tbSaidaVolume WHERE cdSaida = 100001)")
                                       .arg(atendida)
                                       .arg(produto));
        // A box of 1 cm3 at 85 %: every line that holds anything fills it.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbCaixaTipo SET Volume = 1 WHERE cdCaixaTipo = 1"));
        abrir();
        digitarSaida(QStringLiteral("100001"));
        const TProxyRowSet &itens = *vlJanela->cdsItens;
        const int linha = linhaDe(itens, QStringLiteral("cdProduto"), produto);
        QVERIFY(linha >= 0);
        QCOMPARE(itens.Valor(linha, QStringLiteral("qtAtendida")).toLongLong(), atendida);
        QCOMPARE(fundo(itens, linha, QStringLiteral("cdProduto")), cor);
        // Any line with something served fills the 1 cm3 box, so its Volume cell takes
        // CorVolumeMaior; with nothing served, that cell keeps the row's own colour.
        QCOMPARE(fundo(itens, linha, QStringLiteral("Volume")), atendida > 0 ? TfrmRelatorioSaida::CorVolumeMaior : cor);
    }

    // An order without lines or volumes: empty totals, efficiency 0, and it can be deleted; the
    // audit row names the supervisor who allowed it.
    void excluir_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<qint64>("saida");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("supervisor");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<QString>("observacao");
        // User 1 answers one question. User 3 gets two queued answers and the authoriser returns
        // 2, whose code and name end up in the audit text. Deleting 100001 is refused because it
        // has volumes.
        QTest::newRow("sem volumes") << 1 << qint64(100099) << QList<bool>{true} << 0 << "" << "Excluída";
        QTest::newRow("com o supervisor") << 3 << qint64(100099) << QList<bool>{true, true} << 2 << ""
                                          << "Excluída - Autorizado por: 2 - MARIA APARECIDA SOUZA";
        // The expected error joins its two sentences with a bare "\r"; the cancellation error
        // further down uses "\r\n".
        QTest::newRow("com volumes") << 1 << qint64(100001) << QList<bool>{true} << 0
                                     << "Operação não permitida!\rEsta Saída já foi processada e não pode ser excluída. Tente "
                                        "Cancelar a Saída."
                                     << "";
    }

    void excluir()
    {
        QFETCH(int, usuario);
        QFETCH(qint64, saida);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, supervisor);
        QFETCH(QString, erro);
        QFETCH(QString, observacao);
        // Inserted in every row so each one opens against the same database content.
        novaSaidaVazia();
        abrir(usuario);
        digitarSaida(QString::number(saida));
        // The empty totals are checked only for the order without lines; its efficiency is 0,00
        // rather than a division by zero.
        if (saida == 100099) {
            QCOMPARE(vlJanela->lblItens->text(), QStringLiteral("Itens: 0"));
            QCOMPARE(vlJanela->lblEficiencia->text(), QStringLiteral("Eficiência: 0,00 %"));
            QCOMPARE(vlJanela->lblVolumes->text(), QStringLiteral("Volumes: 0"));
            QCOMPARE(vlJanela->lblPesoTotal->text(), QStringLiteral("Peso Total: 0,000 Kg"));
        }
        // A snapshot of the database, so a refused deletion can be shown to have written nothing.
        const QStringList antes = instantaneo();
        // Answers are consumed in order by the questions the window asks, and the authoriser
        // returns the given supervisor code.
        vlPrincipal->mensagens.respostas = respostas;
        vlPrincipal->autorizador.codigo = supervisor;
        clicar(aExcluir);
        // Waits for either outcome: a success notice or an error.
        QTRY_VERIFY(!mensagens(QStringLiteral("Informacao")).isEmpty() || !mensagens(QStringLiteral("Erro")).isEmpty());
        QCOMPARE(mensagens(QStringLiteral("Pergunta")).value(0), QStringLiteral("Deseja EXCLUIR o registro selecionado?"));
        if (!erro.isEmpty()) {
            QCOMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
            QVERIFY2(mensagens(QStringLiteral("Erro")).first().endsWith(erro), qPrintable(mensagens(QStringLiteral("Erro")).first()));
            QCOMPARE(instantaneo(), antes);
            // After a refusal the order must still exist.
            QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaida WHERE cdSaida = %1").arg(saida)), qint64(1));
            return;
        }
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QCOMPARE(escalar(QStringLiteral("SELECT COUNT(*) FROM tbSaida WHERE cdSaida = %1").arg(saida)), qint64(0));
        // Deletion audit rows use function 30 and are keyed by the order's code.
        const RowSet auditoria = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT cdUsuario, Observacao FROM tbHistorico WHERE cdFuncao = 30 AND cdRegistro = %1").arg(saida), {});
        QCOMPARE(auditoria.QuantidadeLinhas(), 1);
        QCOMPARE(auditoria.Inteiro(0, QStringLiteral("cdUsuario")), qint64(usuario));
        QCOMPARE(auditoria.Texto(0, QStringLiteral("Observacao")), observacao);
        // After a deletion the window drops the order and clears its fields.
        QVERIFY(!vlJanela->vgSaida);
        QCOMPARE(vlJanela->edtDocumento->text(), QString());
    }

    // The cancellation: No at either question writes nothing (the alert sounds between them);
    // Yes to both cancels every volume and shows the order again. A refused one shows the order
    // as it now is.
    void cancelar_data()
    {
        QTest::addColumn<int>("usuario");
        QTest::addColumn<qint64>("saida");
        QTest::addColumn<QList<bool>>("respostas");
        QTest::addColumn<int>("supervisor");
        QTest::addColumn<int>("perguntas");
        QTest::addColumn<QString>("erro");
        QTest::addColumn<QString>("observacao");
        // perguntas is the number of questions expected. A No at the first question stops at one;
        // the supervisor row needs one answer more than the plain "sim" row.
        QTest::newRow("não na primeira") << 1 << qint64(100001) << QList<bool>{false} << 0 << 1 << "" << "";
        QTest::newRow("não na segunda") << 1 << qint64(100001) << QList<bool>{true, false} << 0 << 2 << "" << "";
        QTest::newRow("sim") << 1 << qint64(100001) << QList<bool>{true, true} << 0 << 2 << "" << "Cancelado";
        QTest::newRow("com o supervisor") << 3 << qint64(100001) << QList<bool>{true, true, true} << 2 << 3 << ""
                                          << "Cancelado - Autorizado por: 2 - MARIA APARECIDA SOUZA";
        // Its volumes were loaded after it was shown: the order is finished now.
        QTest::newRow("carregada") << 1 << qint64(100001) << QList<bool>{true, true} << 0 << 2
                                   << "Operação não permitida!\r\nEsta Saída já foi Finalizada!" << "";
    }

    void cancelar()
    {
        QFETCH(int, usuario);
        QFETCH(qint64, saida);
        QFETCH(QList<bool>, respostas);
        QFETCH(int, supervisor);
        QFETCH(int, perguntas);
        QFETCH(QString, erro);
        QFETCH(QString, observacao);
        abrir(usuario);
        digitarSaida(QString::number(saida));
        QCOMPARE(vlJanela->edtStatus->text(), QStringLiteral("Em Separação"));
        if (!erro.isEmpty())
            dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbSaidaVolume SET cdVolumeStatus = 8 WHERE cdSaida = %1").arg(saida));
        const QStringList antes = instantaneo();
        vlPrincipal->mensagens.respostas = respostas;
        vlPrincipal->autorizador.codigo = supervisor;
        // Cancellation sits behind a button on the form, not on the toolbar.
        QTest::mouseClick(vlJanela->btnCancelarSaida, Qt::LeftButton);
        const QStringList questoes = mensagens(QStringLiteral("Pergunta"));
        QCOMPARE(questoes.size(), perguntas);
        QVERIFY(questoes.contains(QStringLiteral("Deseja CANCELAR esta Saída?")));
        if (perguntas >= 2)
            QVERIFY(questoes.last().startsWith(QStringLiteral("Este procedimento irá CANCELAR TODOS OS VOLUMES desta Saída.")));
        // Enter pressed out of habit cancels nothing: both questions start on "Não".
        for (const GravadorMensagens::Mensagem &m : vlPrincipal->mensagens.mensagens) {
            if (m.texto.contains(QStringLiteral("CANCELAR")))
                QCOMPARE(m.padrao, TRespostaPadrao::Nao);
        }
        // The alert sounds before the second question only.
        QCOMPARE(vlPrincipal->som.tocados.size(), perguntas >= 2 ? 1 : 0);
        // An empty observacao means nothing may be written, either because the user answered No or
        // because the window refused.
        if (observacao.isEmpty()) {
            if (erro.isEmpty()) {
                QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
                QCOMPARE(instantaneo(), antes);
            } else {
                QCOMPARE(mensagens(QStringLiteral("Erro")).size(), 1);
                QVERIFY2(mensagens(QStringLiteral("Erro")).first().endsWith(erro),
                         qPrintable(mensagens(QStringLiteral("Erro")).first()));
                // Shown as it now is.
                QCOMPARE(escalar(QStringLiteral("SELECT cdSaidaStatus FROM tbSaida WHERE cdSaida = %1").arg(saida)), qint64(5));
                // The header reloads after a refusal, so the status field matches the stored
                // status 5.
                QCOMPARE(vlJanela->edtStatus->text(), QStringLiteral("Finalizado"));
            }
            QCOMPARE(mensagens(QStringLiteral("Informacao")), QStringList());
            return;
        }
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QCOMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Cancelamento realizado com sucesso!")});
        // Each of the three volumes now has status 11, which the grid shows as "Cancelado".
        QCOMPARE(statusDosVolumes(saida), (QList<int>{11, 11, 11}));
        QCOMPARE(vlJanela->edtStatus->text(), QStringLiteral("Cancelado"));
        // The audit is joined through tbSaidaVolume because cancellation writes one row per
        // volume; hence three rows, each with the same user and observation.
        const RowSet auditoria = dmPrincipal->GetDataSet(
            QStringLiteral("SELECT h.cdUsuario, h.Observacao FROM tbHistorico h JOIN tbSaidaVolume v ON v.cdVolume = h.cdRegistro "
                           "WHERE h.cdFuncao = 30 AND v.cdSaida = %1")
                .arg(saida),
            {});
        QCOMPARE(auditoria.QuantidadeLinhas(), 3);
        for (int i = 0; i < auditoria.QuantidadeLinhas(); ++i) {
            QCOMPARE(auditoria.Inteiro(i, QStringLiteral("cdUsuario")), qint64(usuario));
            QCOMPARE(auditoria.Texto(i, QStringLiteral("Observacao")), observacao);
        }
        vlJanela->pgcSaida->setCurrentIndex(1);
        for (int i = 0; i < vlJanela->cdsVolumes->rowCount(); ++i)
            QCOMPARE(vlJanela->cdsVolumes->Valor(i, QStringLiteral("nmVolumeStatus")).toString(), QStringLiteral("Cancelado"));
    }

    // A double-click on a volume shows it in the volume inquiry; a second one reuses it.
    void abrirVolume()
    {
        abrir();
        digitarSaida(QStringLiteral("100001"));
        vlJanela->pgcSaida->setCurrentIndex(1);
        // A single click first selects the row, as a person would, before the double-click opens
        // the volume.
        auto duploClique = [this](qint64 volume) {
            const int linha = linhaDe(*vlJanela->cdsVolumes, QStringLiteral("cdVolume"), volume);
            const QRect celula = vlJanela->dbgVolumes->visualRect(vlJanela->cdsVolumes->index(linha, 0));
            QTest::mouseClick(vlJanela->dbgVolumes->viewport(), Qt::LeftButton, {}, celula.center());
            QTest::mouseDClick(vlJanela->dbgVolumes->viewport(), Qt::LeftButton, {}, celula.center());
        };
        duploClique(5000002);
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        // TrazerJanela looks the inquiry up by its key, so this finds the window the double-click
        // opened.
        auto *volume = qobject_cast<TfrmRelatorioSaidaVolume *>(vlPrincipal->TrazerJanela(TfrmRelatorioSaidaVolume::ChaveJanela()));
        QVERIFY(volume);
        QCOMPARE(volume->edtCodigoVolume->text(), QStringLiteral("5000002"));
        QCOMPARE(volume->edtCodigoSaida->text(), QStringLiteral("100001"));
        // The order window is made active again, so the second double-click comes from it; the
        // volume inquiry must be reused, not duplicated, which is why the count stays at 2.
        vlPrincipal->area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(vlJanela->parentWidget()));
        duploClique(5000003);
        QCOMPARE(vlPrincipal->area->subWindowList().size(), 2);
        QCOMPARE(volume->edtCodigoVolume->text(), QStringLiteral("5000003"));
        QCOMPARE(vlPrincipal->area->activeSubWindow()->widget(), volume);
    }

    // "Exportar" writes the grid of the page in sight.
    void exportar()
    {
        QTemporaryDir pasta;
        abrir();
        digitarSaida(QStringLiteral("100001"));
        vlJanela->pgcSaida->setCurrentIndex(1);
        // The path the save-file recorder hands back when the window asks where to export.
        vlPrincipal->arquivos.resposta = pasta.filePath(QStringLiteral("volumes.xml"));
        clicar(aExportar);
        QTRY_COMPARE(mensagens(QStringLiteral("Informacao")), QStringList{QStringLiteral("Exportação realizada com sucesso!")});
        const QString conteudo = LerPlanilhaExportada(vlPrincipal->arquivos.resposta);
        // The volumes' columns, not the items'.
        QVERIFY(conteudo.contains(QStringLiteral(">Efici&#234;ncia (%)<")));
        QVERIFY(conteudo.contains(QStringLiteral(">5000003<")));
        QVERIFY(!conteudo.contains(QStringLiteral(">Embalagem<")));
    }

    // With customer data hidden: the customer fields say so; the route still shows.
    void clienteOculto()
    {
        // With saiExibirDadosCliente set to '0', the window hides the customer's code and name.
        dmPrincipal->ExecutarTexto(QStringLiteral("UPDATE tbParametro SET vlParametro = '0' WHERE nmParametro = 'saiExibirDadosCliente'"));
        abrir();
        digitarSaida(QStringLiteral("100001"));
        QCOMPARE(mensagens(QStringLiteral("Erro")), QStringList());
        QCOMPARE(vlJanela->edtCodigoCliente->text(), QString());
        QCOMPARE(vlJanela->edtCliente->text(), QStringLiteral("DADOS DO CLIENTE OCULTOS"));
        QCOMPARE(vlJanela->edtCodigoRota->text(), QStringLiteral("1"));
    }

    // A double-click on an order of the registration window opens it here.
    void daJanelaDeRegistro()
    {
        // Opened as user 3, with the registration window instead of abrir.
        AbrirPrincipal(3, {1100, 700});
        auto *registro = vlPrincipal->Abrir<TfrmSaidaRegistrarExpedicao>();
        registro->ValidarAcesso();
        registro->parentWidget()->setGeometry(10, 10, 1060, 600);
        // The registration list fills in through the event loop, so the test waits for it before
        // reading row 0.
        QTRY_VERIFY(registro->cdsSaidas->rowCount() > 0);
        const QRect celula = registro->dbgSaidas->visualRect(registro->cdsSaidas->index(0, 0));
        const qint64 saida = registro->cdsSaidas->Valor(0, QStringLiteral("cdSaida")).toLongLong();
        QTest::mouseClick(registro->dbgSaidas->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(registro->dbgSaidas->viewport(), Qt::LeftButton, {}, celula.center());
        QCOMPARE(vlPrincipal->mensagens.Textos(QStringLiteral("Erro")), QStringList());
        auto *consulta = qobject_cast<TfrmRelatorioSaida *>(vlPrincipal->TrazerJanela(TfrmRelatorioSaida::ChaveJanela()));
        QVERIFY(consulta);
        // The inquiry receives the code from the row that was double-clicked and loads its lines.
        QCOMPARE(consulta->edtCodigoSaida->text(), QString::number(saida));
        QVERIFY(consulta->cdsItens->rowCount() > 0);
    }
};

VEXO_TESTE_JANELAS_BANCOS(TstFrmRelatorioSaida)
#include "tst_frmrelatoriosaida.moc"
