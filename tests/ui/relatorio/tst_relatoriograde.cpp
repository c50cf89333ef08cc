#include "dadosrotas.h"
#include "../janelasteste.h"
#include "principalrelatorio.h"
#include "ui/exportarplanilha.h"
#include "ui/gradelista.h"
#include "ui/proxyrowset.h"
#include "ui/relatoriograde.h"
#include "ui/relatorio/executorrelatorio.h"
#include "ui/frmpadrao.h"
#include "ui/relatorio/exportadorxlsx.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "data/condicaofiltro.h"

#include <QLabel>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace apoio;

namespace {

const QColor Bloqueado(254, 129, 122);

// Customers as a list window holds them: a tick column, a hidden column the colour rule reads.
RowSet clientes()
{
    RowSet rs;
    rs.AdicionarColuna({QStringLiteral("Ativo"), QMetaType(QMetaType::LongLong)});
    rs.AdicionarColuna({QStringLiteral("cdCliente"), QMetaType(QMetaType::LongLong)});
    rs.AdicionarColuna({QStringLiteral("nmCliente"), QMetaType(QMetaType::QString)});
    rs.AdicionarColuna({QStringLiteral("Peso"), QMetaType(QMetaType::Double)});
    rs.AdicionarColuna({QStringLiteral("Bloqueado"), QMetaType(QMetaType::LongLong)});
    rs.AdicionarLinha({0, 1, QStringLiteral("ARMAZEM ALFA"), 120.5, 0});
    rs.AdicionarLinha({0, 2, QStringLiteral("BAZAR BETA"), 8.0, 0});
    rs.AdicionarLinha({0, 3, QStringLiteral("CASA GAMA"), 75.25, 1});
    rs.AdicionarLinha({0, 4, QStringLiteral("DEPOSITO DELTA"), 300.0, 0});
    rs.AdicionarLinha({0, 5, QStringLiteral("EMPORIO EPSILON"), 9.5, 1});
    return LinhasDaGrade(rs, {{"Ativo", "."},
                              {"cdCliente", "Código"},
                              {"nmCliente", "Cliente"},
                              {"Peso", "Peso (kg)", "#,##0.00"},
                              {"Bloqueado", "Bloqueado", "", false}});
}

// A list window of the house, as the monitors and reports are.
class TfrmLista : public TfrmPadrao
{
public:
    explicit TfrmLista(const TContextoJanela &contexto) : TfrmPadrao(contexto) {}
    using TfrmPadrao::ImprimirGrade;
};

} // namespace

// A grid as the operator left it (filtered, sorted, coloured, with its total) printed and
// exported as a report: exactly the rows in sight, in their order, in their colours.
class TstRelatorioGrade : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGradeLista> vlGrade;
    QLabel *vlTotal = nullptr;
    QTemporaryDir vlDir;
    GravadorMensagens vlMensagens;
    ArquivoRelatorioTeste vlArquivos;
    ImpressaoTeste vlImpressao;

    TExecutorRelatorio executor()
    {
        return TExecutorRelatorio(TServicosRelatorio{vlMensagens, vlArquivos, vlImpressao},
                                  TRodapeRelatorio{QStringLiteral("Vexo WMS - Expedição"), QStringLiteral("1.0.0.1"),
                                                   QStringLiteral("MARIA")},
                                  vlDir.path(), nullptr);
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void init()
    {
        vlGrade = std::make_unique<TGradeLista>();
        vlGrade->DefinirChave(QStringLiteral("cdCliente"));
        vlGrade->DefinirColunasMarcacao({QStringLiteral("Ativo")});
        vlGrade->DefinirCorLinha([](const RowSet &linhas, int linha) {
            return linhas.Inteiro(linha, QStringLiteral("Bloqueado")) == 1 ? Bloqueado : QColor();
        });
        vlTotal = new QLabel(vlGrade.get());
        vlGrade->AdicionarTotal(vlTotal, [](const TProxyRowSet &linhas) {
            return QStringLiteral("%1 clientes, %2 kg")
                .arg(linhas.rowCount())
                .arg(QLocale().toString(linhas.Soma(QStringLiteral("Peso")), 'f', 2));
        });
        vlGrade->Carregar(clientes());
        vlGrade->DefinirFiltro(CondicaoFiltro::Valor(QStringLiteral("Peso"), CondicaoFiltro::Operador::MaiorIgual, 10));
        vlGrade->OrdenarPor(QStringLiteral("Peso"));
        vlGrade->resize(600, 300);
        vlGrade->show();
        QVERIFY(QTest::qWaitForWindowExposed(vlGrade.get()));
    }

    void cleanup() { vlGrade.reset(); }

    // "Imprimir" of a list window: the preview of the grid as it stands, with the session's
    // footer; the user prints or exports from there.
    void imprimirDaJanela()
    {
        PrincipalRelatorio principal;
        principal.diretorio = vlDir.path() + QLatin1Char('/');
        principal.show();
        std::unique_ptr<TfrmLista> janela = principal.fabrica.Criar<TfrmLista>();
        janela->ImprimirGrade(*vlGrade, QStringLiteral("Clientes por Peso"));
        TfrmVisualizarRelatorio *previa = nullptr;
        QTRY_VERIFY((previa = principal.findChild<TfrmVisualizarRelatorio *>()) != nullptr);
        const TLayoutRelatorio &relatorio = previa->Relatorio();
        QCOMPARE(relatorio.Descricao().titulo, QStringLiteral("Clientes por Peso"));
        QCOMPARE(relatorio.Descricao().Variavel(QStringLiteral("vUsuario")), QStringLiteral("D'Ávila"));
        QStringList textos;
        for (const TItemPagina &item : relatorio.Paginas().first().itens)
            textos.append(item.texto);
        QVERIFY(textos.contains(QStringLiteral("DEPOSITO DELTA")));
        QVERIFY(!textos.contains(QStringLiteral("BAZAR BETA")));
        previa->close();
    }

    // The PDF holds the three rows in sight in the grid's order (by weight), under the visible
    // titles, then the grid's total; the rows the filter hides and the tick column are not there.
    // The blocked customer's cells take the grid's colour.
    void pdfComoAGradeMostra()
    {
        QCOMPARE(vlTotal->text(), QStringLiteral("3 clientes, 495,75 kg"));
        const TRelatorioGrade relatorio = TRelatorioGrade::DaGrade(*vlGrade, QStringLiteral("Clientes por Peso"));
        const QString pdf = vlDir.filePath(QStringLiteral("clientes.pdf"));
        executor().Executar(relatorio.descricao, relatorio.dados, TDestinoRelatorio::ArquivoPdf, QStringLiteral("Clientes"), pdf);
        GuardarParaVer(pdf);
        QString erro;
        const QString texto = TextoPdf(pdf, &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));

        QStringList corpo;
        for (const QString &linha : texto.split(QLatin1Char('\n'))) {
            const QString limpa = linha.simplified();
            if (limpa.contains(QStringLiteral("Código")) || limpa.contains(QStringLiteral("clientes,"))
                || limpa.contains(QStringLiteral(" kg")) || QRegularExpression(QStringLiteral("^\\d+ [A-Z]")).match(limpa).hasMatch())
                corpo.append(limpa);
        }
        QCOMPARE(corpo, (QStringList{QStringLiteral("Código Cliente Peso (kg)"), QStringLiteral("3 CASA GAMA 75,25"),
                                     QStringLiteral("1 ARMAZEM ALFA 120,50"), QStringLiteral("4 DEPOSITO DELTA 300,00"),
                                     QStringLiteral("3 clientes, 495,75 kg")}));
        for (const char *escondido : {"BAZAR BETA", "EMPORIO EPSILON", "Bloqueado"})
            QVERIFY2(!texto.contains(QString::fromUtf8(escondido)), escondido);
        QVERIFY(texto.contains(QStringLiteral("Clientes por Peso")));
        QVERIFY(texto.contains(QStringLiteral("Usuário: MARIA")));

        // The colours of the laid-out page: the blocked customer's cells, and no other.
        TDescricaoRelatorio descricao = relatorio.descricao;
        executor().DefinirRodape(descricao);
        TLayoutRelatorio layout(descricao, relatorio.dados);
        // A text's background is the box laid under it.
        const QList<TItemPagina> &itens = layout.Paginas().first().itens;
        QHash<QString, QColor> fundos;
        for (const TItemPagina &texto : itens) {
            if (texto.tipo != TItemPagina::Tipo::Texto)
                continue;
            for (const TItemPagina &caixa : itens) {
                if (caixa.tipo == TItemPagina::Tipo::Caixa && caixa.estilo.fundo.isValid()
                    && caixa.retangulo.contains(texto.retangulo.center()))
                    fundos.insert(texto.texto, caixa.estilo.fundo);
            }
        }
        QCOMPARE(fundos.value(QStringLiteral("CASA GAMA")), Bloqueado);
        QCOMPARE(fundos.value(QStringLiteral("75,25")), Bloqueado);
        QVERIFY(!fundos.value(QStringLiteral("ARMAZEM ALFA")).isValid());
    }

    // The .xlsx of the same report, read back by a spreadsheet program: the titles, then the rows
    // in the grid's order, the weights as numbers in the grid's format.
    void xlsxComoAGradeMostra()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
            QSKIP("LibreOffice não está instalado (pacote libreoffice-calc-nogui).");
        const TRelatorioGrade relatorio = TRelatorioGrade::DaGrade(*vlGrade, QStringLiteral("Clientes por Peso"));
        const QString xlsx = vlDir.filePath(QStringLiteral("clientes.xlsx"));
        QVERIFY(TExportadorXlsx().Exportar(TLayoutRelatorio(relatorio.descricao, relatorio.dados), xlsx,
                                           {QStringLiteral("Clientes"), vlDir.path(), {}, nullptr}));
        QString erro;
        const QStringList linhas = LinhasDaPlanilha(xlsx, &erro);
        QVERIFY2(!linhas.isEmpty(), qPrintable(erro));
        QCOMPARE(linhas, (QStringList{QStringLiteral("Código;Cliente;Peso (kg)"), QStringLiteral("3;CASA GAMA;75.25"),
                                      QStringLiteral("1;ARMAZEM ALFA;120.50"), QStringLiteral("4;DEPOSITO DELTA;300.00")}));
    }

    // The list windows' "Exportar" is the same report written as their XML spreadsheet: one
    // worksheet named after the program, the rows in sight; a list with columns and no rows keeps
    // its titles.
    void exportarDaListaPeloRelatorio()
    {
        const QString documento = DocumentoPlanilha(*vlGrade->Proxy()).join(QLatin1Char('\n'));
        QVERIFY(documento.contains(QStringLiteral("ss:Name=\"Vexo WMS - Expedi&#231;&#227;o\"")));
        QVERIFY(documento.indexOf(QStringLiteral("CASA GAMA")) < documento.indexOf(QStringLiteral("ARMAZEM ALFA")));
        QVERIFY(!documento.contains(QStringLiteral("BAZAR BETA")));
        vlGrade->DefinirFiltro(CondicaoFiltro::Valor(QStringLiteral("Peso"), CondicaoFiltro::Operador::Maior, 1000));
        const QString vazio = DocumentoPlanilha(*vlGrade->Proxy()).join(QLatin1Char('\n'));
        QVERIFY(vazio.contains(QStringLiteral("<ss:Worksheet")));
        QVERIFY(vazio.contains(QStringLiteral("Peso (kg)")));
    }
};

VEXO_TESTE_JANELA(TstRelatorioGrade)
#include "tst_relatoriograde.moc"
