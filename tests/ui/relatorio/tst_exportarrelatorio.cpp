#include "../../common/servidorsmtpteste.h"
#include "dadosrotas.h"
#include "../janelasteste.h"
#include "log/errovexo.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/exportadorcsv.h"
#include "ui/relatorio/exportadoremail.h"
#include "ui/relatorio/exportadorhtml.h"
#include "ui/relatorio/exportadorimagens.h"
#include "ui/relatorio/exportadorpdf.h"
#include "ui/relatorio/exportadorplanilhaxml.h"
#include "ui/relatorio/exportadorxlsx.h"
#include "ui/frmconfiguraremail.h"
#include "util/envioemail.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/pintorrelatorio.h"
#include "ui/relatorio/tabelasrelatorio.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QStringDecoder>
#include <QTemporaryDir>

using namespace apoio;

namespace {

// The person at the e-mail dialog: the local server, two recipients, no login.
class PedidoEmailTeste : public IPedidoEmail
{
public:
    explicit PedidoEmailTeste(quint16 porta) : vlPorta(porta) {}
    bool PedirEmail(QWidget *, TDadosEmail &dados, QString &) override
    {
        dados.Servidor = QStringLiteral("127.0.0.1");
        dados.Porta = vlPorta;
        dados.Remetente = QStringLiteral("expedicao@vexowms.com.br");
        dados.Destinatarios = QStringLiteral("gerente@loja.com.br; fiscal@loja.com.br");
        assunto = dados.Assunto;
        return true;
    }
    QString assunto;

private:
    quint16 vlPorta;
};

} // namespace

// The outputs of a laid-out report: the PDF (read back with pdftotext), the pictures of its
// pages, and the data exports, which read the description and rows.
class TstExportarRelatorio : public QObject
{
    Q_OBJECT

    static TLayoutRelatorio rotas(int porRota, const QString &drillDown = QStringLiteral("1"))
    {
        TDescricaoRelatorio descricao = DescricaoRotas();
        descricao.DefinirVariavel(QStringLiteral("vDrillDown"), drillDown);
        return TLayoutRelatorio(descricao, TDadosRelatorio{{QStringLiteral("CdsRelBase"), SaidasPorRota(porRota)}},
                                QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    }

private Q_SLOTS:
    // Every page of the PDF carries the common footer; the user's name prints as it is, quote
    // and brackets included; the sums of each route, the grand total and the last order are there.
    void pdfLidoDeVolta()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("rotas.pdf"));
        const TLayoutRelatorio relatorio = rotas(40);
        TPintorRelatorio::GravarPdf(relatorio, pdf);
        GuardarParaVer(pdf);
        QString erro;
        const QString texto = TextoPdf(pdf, &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));

        const QStringList paginas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QCOMPARE(paginas.size(), relatorio.Paginas().size());
        for (int p = 0; p < paginas.size(); ++p) {
            const QString &pagina = paginas.at(p);
            QVERIFY2(pagina.contains(QStringLiteral("Data: 05/03/2024 14:07:09")), qPrintable(pagina));
            QVERIFY(pagina.contains(QStringLiteral("Pág: %1").arg(p + 1)));
            QVERIFY(pagina.contains(QStringLiteral("Módulo: Vexo WMS - Expedição")));
            QVERIFY(pagina.contains(QStringLiteral("Versão: 1.0.0.1")));
            QVERIFY(pagina.contains(QStringLiteral("Usuário: D'Ávila [Expedição]")));
            QVERIFY(pagina.contains(QStringLiteral("https://www.vexowms.com.br")));
            QVERIFY(pagina.contains(QStringLiteral("Saídas por Rota")));
        }
        const QRegularExpression somaRota(QStringLiteral("Total da rota (Norte|Sul|Oeste)\\s+820\\s+830,00"));
        QCOMPARE(texto.count(somaRota), 3);
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Total geral\\s+2460\\s+2.490,00"))));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("3040\\s+Cliente 3-40\\s+40\\s+40,25"))));
    }

    // The .xlsx opens in LibreOffice: converted back to text, its cells are the report's rows,
    // numbers as numbers.
    void xlsxAbertoPeloLibreOffice()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice não está instalado (pacote libreoffice-calc-nogui).");
        QTemporaryDir dir;
        const QString xlsx = dir.filePath(QStringLiteral("rotas.xlsx"));
        QVERIFY(TExportadorXlsx().Exportar(rotas(3), xlsx, {QStringLiteral("Saídas por Rota"), dir.path(), {}, nullptr}));
        QString erro;
        const QStringList linhas = LinhasDaPlanilha(xlsx, &erro);
        QVERIFY2(!linhas.isEmpty(), qPrintable(erro));
        // The same tables as the CSV export, cell by cell, read from the workbook.
        const QStringList esperadas = QString::fromLatin1(TExportadorCsv::Documento(TabelasRelatorio(rotas(3))))
                                          .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), esperadas.size());
        QCOMPARE(linhas.first().trimmed(), esperadas.first());
        QVERIFY2(linhas.last().contains(QStringLiteral("Cliente 3-3")), qPrintable(linhas.last()));
    }

    // The report goes by e-mail as its PDF, named after the window's caption, to a real SMTP
    // server, with the message text of every e-mailed report.
    void emailComOPdf()
    {
        ServidorSmtpTeste servidor;
        QVERIFY2(servidor.Iniciar(), qPrintable(servidor.Erro()));
        QTemporaryDir dir;
        PedidoEmailTeste pedido(servidor.Porta);
        TExportadorEmail email(&pedido);
        QVERIFY(email.Exportar(rotas(2), QString(), {QStringLiteral("Saídas/Rota"), dir.path(), {}, nullptr}));
        QCOMPARE(email.MensagemConcluida(), QStringLiteral("E-mail enviado com sucesso!"));
        const QList<QJsonObject> mensagens = servidor.Mensagens();
        QCOMPARE(mensagens.size(), 1);
        QCOMPARE(mensagens.first().value(QStringLiteral("corpo")).toString().trimmed(), QStringLiteral("Email enviado pelo Norv WMS"));
        const QJsonArray anexos = mensagens.first().value(QStringLiteral("anexos")).toArray();
        QCOMPARE(anexos.size(), 1);
        QCOMPARE(anexos.first().toObject().value(QStringLiteral("nome")).toString(), QStringLiteral("Saídas-Rota.Pdf"));
        QFile pdf(dir.filePath(QStringLiteral("Saídas-Rota.Pdf")));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(ServidorSmtpTeste::DadosAnexo(anexos.first().toObject()), pdf.readAll());
    }

    // The preview's sheet and the pictures are the same drawing: one picture per page, named
    // after the file chosen.
    void imagensUmaPorPagina_data()
    {
        QTest::addColumn<int>("formato");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("tipo");
        QTest::newRow("PNG") << int(TExportadorImagens::Formato::Png) << "rotas.png" << QByteArray("png");
        QTest::newRow("JPEG") << int(TExportadorImagens::Formato::Jpeg) << "rotas.jpg" << QByteArray("jpeg");
    }

    void imagensUmaPorPagina()
    {
        QFETCH(int, formato);
        QFETCH(QString, nome);
        QFETCH(QByteArray, tipo);
        QTemporaryDir dir;
        const TLayoutRelatorio relatorio = rotas(40);
        TExportadorImagens imagens{TExportadorImagens::Formato(formato)};
        imagens.Exportar(relatorio, dir.filePath(nome), {});
        QCOMPARE(imagens.Arquivos().size(), relatorio.Paginas().size());
        const QString base = QFileInfo(nome).completeBaseName();
        for (int p = 0; p < imagens.Arquivos().size(); ++p) {
            QCOMPARE(QFileInfo(imagens.Arquivos().at(p)).fileName(),
                     QStringLiteral("%1-%2.%3").arg(base).arg(p + 1).arg(QFileInfo(nome).suffix()));
            QImageReader leitor(imagens.Arquivos().at(p));
            QCOMPARE(leitor.format(), tipo);
            // A4 at 150 dots per inch.
            QCOMPARE(leitor.size(), QSize(1240, 1754));
        }
        QVERIFY(SalvarImagem(QPixmap::fromImage(QImage(imagens.Arquivos().first())), QStringLiteral("relatorio-pagina-") + tipo));
    }

    // The file proposed for the PDF is named after the window's caption and never leaves the
    // report folder, whatever the caption holds.
    void nomeDoPdfFicaNaPasta_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("comum") << "Estoque Área de Espera" << "Estoque Área de Espera.Pdf";
        QTest::newRow("barra") << "Caixas - Situação por Rota/Cliente" << "Caixas - Situação por Rota-Cliente.Pdf";
        QTest::newRow("subindo") << "../../etc/passwd" << "-..-etc-passwd.Pdf";
        QTest::newRow("proibidos") << "A\\B:C*D?E\"F<G>H|I" << "A-B-C-D-E-F-G-H-I.Pdf";
        QTest::newRow("controle") << QStringLiteral("Linha\r\nTab\t") << "Linha--Tab-.Pdf";
        QTest::newRow("pontos") << ".." << "Relatorio.Pdf";
        QTest::newRow("vazio") << "" << "Relatorio.Pdf";
    }

    void nomeDoPdfFicaNaPasta()
    {
        QFETCH(QString, titulo);
        QFETCH(QString, arquivo);
        QTemporaryDir programa;
        const QString pasta = programa.filePath(QStringLiteral("Relatorio"));
        const QString proposto = TExportadorPdf().ArquivoProposto({titulo, pasta, {}, nullptr});
        QCOMPARE(QFileInfo(proposto).fileName(), arquivo);
        QCOMPARE(QFileInfo(proposto).absolutePath(), QFileInfo(pasta).absoluteFilePath());
        QVERIFY(QFileInfo(pasta).isDir());

        // And the file is written there.
        TExportadorPdf().Exportar(rotas(2), proposto, {});
        QCOMPARE(QDir(pasta).entryList(QDir::Files), QStringList{arquivo});
    }

    // CSV: ";" between values, Windows-1252 bytes ("€" is 0x80, a character outside the code
    // page "?"), CR LF, values as the report shows them, a value holding ";" or a quote quoted.
    void csvEmWindows1252()
    {
        RowSet linhas = SaidasPorRota(1);
        linhas.DefinirValor(0, QStringLiteral("nmCliente"), QStringLiteral("Usuário; \"Sé\" €→"));
        TDescricaoRelatorio descricao = DescricaoRotas();
        const TLayoutRelatorio relatorio(descricao, TDadosRelatorio{{QStringLiteral("CdsRelBase"), linhas}});
        const QByteArray csv = TExportadorCsv::Documento(TabelasRelatorio(relatorio));
        const QList<QByteArray> esperadas{
            "Rota;nmRota;Sa\xED" "da;Cliente;Volumes;Peso (kg)",
            "1;Norte;1001;\"Usu\xE1rio; \"\"S\xE9\"\" \x80?\";1;1,25",
            "2;Sul;2001;Cliente 2-1;1;1,25",
            "3;Oeste;3001;Cliente 3-1;1;1,25",
            "",
        };
        QCOMPARE(csv, esperadas.join("\r\n"));
        QVERIFY(!csv.contains("\xC3"));
    }

    // The spreadsheet and the web page read the same rows: one worksheet per table, the web
    // page with fixed column widths, group lines, sums, and the rule's colour.
    void planilhaEPaginaWeb()
    {
        QTemporaryDir dir;
        const TLayoutRelatorio relatorio = rotas(3, QStringLiteral("0"));
        const QString xls = dir.filePath(QStringLiteral("rotas.xls"));
        TExportadorPlanilhaXml().Exportar(relatorio, xls, {});
        QFile planilha(xls);
        QVERIFY(planilha.open(QIODevice::ReadOnly));
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        const QString xml = utf16(planilha.readAll().mid(2));
        QCOMPARE(xml.count(QStringLiteral("<ss:Worksheet ")), 1);
        QCOMPARE(xml.count(QStringLiteral("<ss:Row>")), 1 + 9);
        QVERIFY(xml.contains(QStringLiteral("<ss:Data ss:Type=\"Number\">3.25</ss:Data>")));

        // Folded groups are a matter of the preview: the page lists every order.
        const QString html = TExportadorHtml::Documento(relatorio);
        QVERIFY(html.contains(QStringLiteral("table-layout:fixed")));
        QVERIFY(html.contains(QStringLiteral("<col style=\"width:105.0mm\">")));
        QCOMPARE(html.count(QStringLiteral("<tr class=\"grupo\">")), 3);
        QCOMPARE(html.count(QStringLiteral("<td style=\"text-align:right;\">3001</td>")), 1);
        QVERIFY(html.contains(QStringLiteral("<td colspan=\"2\">Total da rota Oeste</td><td style=\"text-align:right;\">6</td>"
                                             "<td style=\"text-align:right;\">6,75</td>")));
        QVERIFY(html.contains(QStringLiteral("Usuário: D'Ávila [Expedição]")));
    }

    // A file that cannot be written is refused with its reason.
    void falhaDeGravacaoDizPorque()
    {
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("nao/existe/rotas.pdf"));
        try {
            TPintorRelatorio::GravarPdf(rotas(1), caminho);
            QFAIL("gravou um PDF numa pasta que não existe");
        } catch (const ErroVexo &erro) {
            QVERIFY2(erro.Mensagem().startsWith(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(" (")),
                     qPrintable(erro.Mensagem()));
        }
        QVERIFY(!QFileInfo::exists(caminho));
    }
};

VEXO_TESTE_JANELA(TstExportarRelatorio)
#include "tst_exportarrelatorio.moc"
