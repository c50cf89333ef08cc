/*
 * Tests the report project the program ships and the path a report takes from a window's
 * ExecutarRelatorio through the project reader and the layout into a PDF or the preview. Before
 * each test slot, init makes a fresh temporary folder and a PrincipalRelatorio whose diretorio
 * points at it, and cleanup destroys both. The tests that run a report from a window copy the
 * shipped VexoWMS.rav into that folder first. The one that leaves it out expects the not-found
 * message. Data sets come from dadosCarga and dadosConferencia, built column by column with
 * conjunto. Failures are caught as ErroVexo messages by mensagemDe and compared word for word, and
 * PDFs are checked through the text TextoPdf pulls out of them.
 */
#include "dadosrotas.h"
#include "../janelasteste.h"
#include "principalrelatorio.h"
#include "app/criadordemo.h"
#include "log/errovexo.h"
#include "ui/frmpadrao.h"
#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/fonterelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"
#include "ui/relatorio/pintorrelatorio.h"
#include "ui/relatorio/projetorelatorio.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace apoio;

namespace {

// Built at compile time by joining the VEXO_DIR_RELATORIOS string with the file name. The tests
// only read this file; every run that needs it works on a copy in the temporary folder.
const QString projetoEntregue = QStringLiteral(VEXO_DIR_RELATORIOS "/VexoWMS.rav");

// A standard window that runs reports of the project, as the load windows do.
class TfrmRelatorioCarga : public TfrmPadrao
{
public:
    // Only hands the context to TfrmPadrao and sets the title. The using declaration below
    // re-declares ExecutarRelatorio in the public section, so the tests can call it through this
    // class.
    explicit TfrmRelatorioCarga(const TContextoJanela &contexto) : TfrmPadrao(contexto)
    {
        setWindowTitle(QStringLiteral("Cadastrar Carga"));
    }
    using TfrmPadrao::ExecutarRelatorio;
};

// Adds every column before any row, so each inner list of linhas must give one value per column,
// in the order of colunas. For example, two columns (Int, String) and rows {{1, "a"}, {2, "b"}}
// give a two-column, two-row set.
RowSet conjunto(const QList<QPair<const char *, QMetaType::Type>> &colunas, const QList<QList<QVariant>> &linhas)
{
    RowSet rs;
    for (const auto &[nome, tipo] : colunas)
        rs.AdicionarColuna(coluna(nome, tipo));
    for (const QList<QVariant> &linha : linhas)
        rs.AdicionarLinha(linha);
    return rs;
}

// The data sets of the manifest, as the load window hands them over: the load with its frozen
// measures, the ticked customers from the last stop to the first, the orders.
TDadosRelatorio dadosCarga()
{
    // A fixed start, so the PDF test can look for its printed day; dtFinal is one day later.
    const QDateTime inicio(QDate(2024, 5, 2), QTime(0, 0));
    // The customers come with OrdemRota 9 before 2, and the orders with 902 before 901. The PDF
    // test expects the customers printed as given, and the orders sorted by cdSaida, the ordem the
    // project gives that section. VolumeCarga 12.5 and PesoCarga 3400.75 are expected in the PDF
    // as "12,500" and "3.400,750": comma for decimals, dot for thousands, three decimals.
    return {
        {QStringLiteral("dscCargaCarga"),
         conjunto({{"cdCarga", QMetaType::Int}, {"cdRota", QMetaType::Int}, {"nmRota", QMetaType::QString},
                   {"nmTransportadora", QMetaType::QString}, {"nmMotorista", QMetaType::QString},
                   {"nmCaminhao", QMetaType::QString}, {"Placa", QMetaType::QString}, {"VolumeCarga", QMetaType::Double},
                   {"PesoCarga", QMetaType::Double}, {"dtInicial", QMetaType::QDateTime}, {"dtFinal", QMetaType::QDateTime}},
                  {{15, 3, "Litoral Sul", "Transportes Andrade", "João Batista", "Baú 3/4", "ABC1D23", 12.5, 3400.75, inicio,
                    inicio.addDays(1)}})},
        {QStringLiteral("dscCargaClientes"),
         conjunto({{"Ativo", QMetaType::Int}, {"cdCliente", QMetaType::Int}, {"nmCliente", QMetaType::QString},
                   {"cdRota", QMetaType::Int}, {"OrdemRota", QMetaType::Int}},
                  {{1, 41, "Mercado Boa Vista", 3, 9}, {1, 17, "Padaria Central", 3, 2}})},
        {QStringLiteral("dscCargaSaidas"),
         conjunto({{"Ativo", QMetaType::Int}, {"cdSaida", QMetaType::Int}, {"dtSaida", QMetaType::QDateTime},
                   {"nrDocumento", QMetaType::QString}, {"cdCliente", QMetaType::Int}, {"nmCliente", QMetaType::QString},
                   {"cdRota", QMetaType::Int}, {"qtVolumes", QMetaType::Int}, {"Volume", QMetaType::Double},
                   {"Peso", QMetaType::Double}},
                  {{1, 902, inicio, "NF-88124", 17, "Padaria Central", 3, 4, 0.5, 120.0},
                   {1, 901, inicio, "NF-88123", 41, "Mercado Boa Vista", 3, 12, 12.0, 3280.75}})},
    };
}

// The checking sheet's data: the load printed, its customers and its orders.
TDadosRelatorio dadosConferencia()
{
    // Same fixed start as dadosCarga, so both reports print the same days.
    const QDateTime inicio(QDate(2024, 5, 2), QTime(0, 0));
    // The load's qtVolumes, 16, is the customers' 12 + 4. Only order 901 is given, so Padaria
    // Central reaches the sheet only through the customers set.
    return {
        {QStringLiteral("dscConferenciaCargaCargas"),
         conjunto({{"cdCarga", QMetaType::Int}, {"cdRota", QMetaType::Int}, {"nmRota", QMetaType::QString},
                   {"nmTransportadora", QMetaType::QString}, {"nmMotorista", QMetaType::QString},
                   {"nmCaminhao", QMetaType::QString}, {"Placa", QMetaType::QString}, {"qtSaidas", QMetaType::Int},
                   {"qtVolumes", QMetaType::Int}, {"dtInicial", QMetaType::QDateTime}, {"dtFinal", QMetaType::QDateTime}},
                  {{16, 3, "Litoral Sul", "Transportes Andrade", "João Batista", "Baú 3/4", "XYZ9K87", 2, 16, inicio,
                    inicio.addDays(1)}})},
        {QStringLiteral("dscConferenciaCargaClientes"),
         conjunto({{"Ativo", QMetaType::Int}, {"cdCliente", QMetaType::Int}, {"nmCliente", QMetaType::QString},
                   {"OrdemRota", QMetaType::Int}, {"qtVolumes", QMetaType::Int}},
                  {{1, 41, "Mercado Boa Vista", 9, 12}, {1, 17, "Padaria Central", 2, 4}})},
        {QStringLiteral("dscConferenciaCargaSaidas"),
         conjunto({{"cdSaida", QMetaType::Int}, {"dtSaida", QMetaType::QDateTime}, {"nrDocumento", QMetaType::QString},
                   {"cdCliente", QMetaType::Int}, {"nmCliente", QMetaType::QString}, {"qtVolumes", QMetaType::Int}},
                  {{901, inicio, "NF-88123", 41, "Mercado Boa Vista", 12}})},
    };
}

// Returns the message of the ErroVexo the action throws. If the action throws none, it returns an
// empty string, so a comparison with an expected message then fails. Exceptions of other types are
// not caught and end the test.
QString mensagemDe(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const ErroVexo &erro) {
        return erro.Mensagem();
    }
    return {};
}

} // namespace

// The report project: the file the program ships, its reader's messages, and ExecutarRelatorio.
class TstProjetoRelatorio : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrincipalRelatorio> vlPrincipal;
    // Holds the project copy and, unless VEXO_TESTE_SAIDA is set, the PDFs. The folder is removed
    // when this is reset in cleanup.
    std::unique_ptr<QTemporaryDir> vlDir;

    // Where the test's PDFs go: the build's output folder, for a person to look at, or the
    // temporary folder.
    QString saida(const QString &nome) const
    {
        const QString pasta = qEnvironmentVariable("VEXO_TESTE_SAIDA");
        // No folder asked for: the PDF goes to the temporary folder and disappears with it.
        if (pasta.isEmpty())
            return vlDir->filePath(nome);
        QDir().mkpath(pasta);
        // A PDF left by an earlier run is removed first. Otherwise a run that writes nothing could
        // still pass the text checks on the old file.
        QFile::remove(pasta + QLatin1Char('/') + nome);
        return pasta + QLatin1Char('/') + nome;
    }

private Q_SLOTS:
    void init()
    {
        // The folder must exist before diretorio is taken from its path. diretorio keeps a
        // trailing slash.
        vlDir = std::make_unique<QTemporaryDir>();
        vlPrincipal = std::make_unique<PrincipalRelatorio>();
        vlPrincipal->diretorio = vlDir->path() + QLatin1Char('/');
    }

    void cleanup()
    {
        // The principal, with any preview window among its children, goes before the folder it may
        // be reading from, the reverse of init.
        vlPrincipal.reset();
        vlDir.reset();
    }

    void projetoEntregueTemOsDoisRelatorios()
    {
        // Reads the shipped file directly, with no window and no copy.
        const TProjetoRelatorio projeto = TProjetoRelatorio::Abrir(projetoEntregue);
        // The comparison is ordered: the names come back in this order.
        QCOMPARE(projeto.Nomes(), (QStringList{"Carga", "ConferenciaCarga"}));
        // The lower-case name finds Carga: report names are looked up without regard to case.
        const TDescricaoRelatorio carga = projeto.Relatorio(QStringLiteral("carga"));
        QCOMPARE(carga.dadosCabecalho, QStringLiteral("dscCargaCarga"));
        QCOMPARE(carga.secoes.size(), 2);
        QCOMPARE(carga.secoes.at(0).dados, QStringLiteral("dscCargaClientes"));
        QCOMPARE(carga.secoes.at(1).dados, QStringLiteral("dscCargaSaidas"));
        QCOMPARE(carga.secoes.at(1).ordem, QStringLiteral("cdSaida"));
        // The orders' total sums these three columns, in this order.
        QCOMPARE(carga.secoes.at(1).total.colunas, (QStringList{"qtVolumes", "Volume", "Peso"}));
        const TDescricaoRelatorio conferencia = projeto.Relatorio(QStringLiteral("ConferenciaCarga"));
        QCOMPARE(conferencia.dadosCabecalho, QStringLiteral("dscConferenciaCargaCargas"));
        QCOMPARE(conferencia.secoes.at(0).dados, QStringLiteral("dscConferenciaCargaClientes"));
        QCOMPARE(conferencia.secoes.at(1).dados, QStringLiteral("dscConferenciaCargaSaidas"));
        QCOMPARE(conferencia.secoes.size(), 2);
        // The counter's blank boxes.
        QCOMPARE(std::count_if(conferencia.secoes.at(0).colunas.cbegin(), conferencia.secoes.at(0).colunas.cend(),
                               [](const TCampoRelatorio &c) { return c.borda && c.coluna.isEmpty(); }),
                 2);
        // Every line fits the 190 mm of an A4 sheet between its margins.
        for (const TDescricaoRelatorio &d : {carga, conferencia}) {
            QList<QList<TCampoRelatorio>> linhas;
            // Header and summary lines are checked together with each section's row of columns.
            for (const TLinhaRelatorio &l : d.cabecalho + d.resumo)
                linhas.append(l.campos);
            for (const TSecaoRelatorio &s : d.secoes)
                linhas.append(s.colunas);
            for (const QList<TCampoRelatorio> &campos : linhas) {
                double largura = 0;
                for (const TCampoRelatorio &c : campos)
                    largura += c.largura;
                // The 0.01 mm margin absorbs rounding in the sum of the widths.
                QVERIFY2(largura <= d.pagina.AreaUtil().width() + 0.01, qPrintable(d.nome));
            }
        }
    }

    // A line the reader cannot take names the file, the line and what is wrong.
    void mensagensDoLeitor_data()
    {
        // Each row's texto is a whole project file, and mensagem is what follows the fixed prefix
        // added in mensagensDoLeitor. Line numbers count every line, comment lines too.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("chave fora") << "Titulo=X"
                                    << "linha 1: chave fora de um relatório; comece com [NomeDoRelatorio]";
        QTest::newRow("sem largura") << "[A]\n; comentário\nCabecalho=\"Carga:\" negrito"
                                     << "linha 3: falta a largura (mm) do campo \"Carga:\"";
        QTest::newRow("aspas") << "[A]\nCabecalho=\"Carga: 10" << "linha 2: aspas sem fechamento";
        // Another report ([A]) already open does not help: a part needs its own report declared
        // above it.
        QTest::newRow("parte sem relatório") << "[A]\n[B/Dados]" << "linha 2: a parte [B/Dados] deve vir depois de [B]";
        QTest::newRow("cor") << "[A]\n[A/D]\nColuna=x 10 cor=azulado" << "linha 3: cor inválida: \"azulado\" (use #RRGGBB)";
        // The first '>' is taken as the operator, so "> 3" is what is reported as neither a
        // column, a number, a text nor hoje.
        QTest::newRow("regra") << "[A]\n[A/D]\nRegra=Peso >> 3 | negrito"
                               << "linha 3: Condição inválida: \"> 3\" não é coluna, número, 'texto' nem hoje.";
        QTest::newRow("cabeçalho de grupo sem grupo") << "[A]\n[A/D]\nCabecalho=x 10"
                                                      << "linha 3: Cabecalho de grupo antes de Grupo=";
        // "[a]" repeats "[A]" because names compare without case; the message quotes the later
        // spelling.
        QTest::newRow("repetido") << "[A]\n[a]" << "linha 2: o relatório a já foi descrito";
    }

    void mensagensDoLeitor()
    {
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        // The file name given to Ler is only used in the message, after the class tag.
        QCOMPARE(mensagemDe([&] { TProjetoRelatorio::Ler(texto, QStringLiteral("teste.rav")); }),
                 QStringLiteral("[TProjetoRelatorio] Arquivo de relatórios teste.rav, ") + mensagem);
    }

    void opcoesDoGrupo()
    {
        // Options follow the column on the Grupo= line, separated by spaces, in any number.
        const TDescricaoRelatorio d =
            TProjetoRelatorio::Ler(QStringLiteral("[A]\n[A/D]\nGrupo=cdRota reiniciapaginas\nGrupo=cdCliente novapagina dobravel\n"
                                                  "Grupo=cdSaida fundo=#EBEBEB"),
                                   QStringLiteral("teste.rav"))
                .Relatorio(QStringLiteral("a"));
        // The report declared as [A] is fetched as "a", and the part [A/D] is its first section.
        const QList<TGrupoRelatorio> &g = d.secoes.first().grupos;
        QCOMPARE(g.size(), 3);
        // Each option sets only its own flag; the others stay false.
        QVERIFY(g[0].reiniciarPaginas && !g[0].dobravel);
        QVERIFY(g[1].novaPagina && g[1].dobravel && !g[1].reiniciarPaginas);
        QVERIFY(!g[2].novaPagina && !g[2].reiniciarPaginas && g[2].fundo == QColor(0xEB, 0xEB, 0xEB));
        // A word that is not an option is refused with the same file-and-line prefix.
        QCOMPARE(mensagemDe([] { TProjetoRelatorio::Ler(QStringLiteral("[A]\n[A/D]\nGrupo=x pagina"), QStringLiteral("teste.rav")); }),
                 QStringLiteral("[TProjetoRelatorio] Arquivo de relatórios teste.rav, linha 3: opção desconhecida \"pagina\""));
    }

    // Each report of the project, run into a PDF: a value of every data set, and the project's
    // parameters in the footer (the session user's code and name, quote included).
    void executarRelatorioEmPdf_data()
    {
        QTest::addColumn<QString>("relatorio");
        QTest::addColumn<bool>("conferencia");
        QTest::addColumn<QStringList>("textos");
        // The numbers here are the dadosCarga measures as the report formats them; "Total da
        // Carga" comes from the totals of the orders section.
        QTest::newRow("Carga") << "Carga" << false
                               << QStringList{"Manifesto de Carga", "ABC1D23", "Transportes Andrade", "12,500", "3.400,750",
                                              "02/05/2024", "Mercado Boa Vista", "NF-88123", "NF-88124", "Total da Carga"};
        QTest::newRow("ConferenciaCarga") << "ConferenciaCarga" << true
                                          << QStringList{"Conferência de Carga", "XYZ9K87", "Padaria Central", "NF-88123",
                                                         "Conferido", "Carregado", "Conferente:"};
    }

    void executarRelatorioEmPdf()
    {
        QFETCH(QString, relatorio);
        QFETCH(bool, conferencia);
        QFETCH(QStringList, textos);
        // QFile::copy does not overwrite. The folder is new for each test, so the copy can only
        // fail if the shipped file cannot be read.
        QVERIFY(QFile::copy(projetoEntregue, vlDir->filePath(QStringLiteral("VexoWMS.rav"))));
        // The window is created by the principal's factory, which gives it the context the
        // footer's user and module come from.
        std::unique_ptr<TfrmRelatorioCarga> janela = vlPrincipal->fabrica.Criar<TfrmRelatorioCarga>();
        const QString pdf = saida(relatorio + QStringLiteral(".pdf"));
        janela->ExecutarRelatorio(relatorio, conferencia ? dadosConferencia() : dadosCarga(), TDestinoRelatorio::ArquivoPdf, pdf);
        QString erro;
        const QString texto = TextoPdf(pdf, &erro);
        // On failure, TextoPdf's error text explains why nothing was read.
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        for (const QString &esperado : textos + QStringList{"Usuário: 7 - D'Ávila", "Módulo: Expedicao", "Pág: 1"})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QStringLiteral(" não está em\n") + texto));
        // Every caption and value fits its field: nothing was cut.
        QVERIFY2(!texto.contains(QStringLiteral("…")), qPrintable(texto));
        if (!conferencia) {
            // Customers as given (last stop first), orders by code.
            QVERIFY(texto.indexOf(QStringLiteral("Mercado Boa Vista")) < texto.indexOf(QStringLiteral("Padaria Central")));
            QVERIFY(texto.indexOf(QStringLiteral("NF-88123")) < texto.indexOf(QStringLiteral("NF-88124")));
        }
    }

    // The names a driver or a checker looks for (the customer of a stop, the carrier, the
    // driver), longer than their fields: whole on the page, over two lines where need be,
    // each line inside its field.
    void nomesLongosInteiros_data()
    {
        QTest::addColumn<QString>("relatorio");
        QTest::newRow("manifesto") << "Carga";
        QTest::newRow("conferência") << "ConferenciaCarga";
    }

    void nomesLongosInteiros()
    {
        QFETCH(QString, relatorio);
        // Names longer than their fields, to force the layout to wrap them.
        const QString cliente = QStringLiteral("SUPERMERCADO IRMAOS FERREIRA LTDA - FILIAL JARDIM DAS PALMEIRAS");
        const QString transportadora = QStringLiteral("TRANSPORTADORA RIO VERDE LOGISTICA E DISTRIBUICAO LTDA");
        const QString motorista = QStringLiteral("FRANCISCO DE ASSIS NASCIMENTO DOS SANTOS FERREIRA");
        TDadosRelatorio dados = relatorio == QLatin1String("Carga") ? dadosCarga() : dadosConferencia();
        // All six set names are tried; those not in this report's data are skipped by the Procurar
        // check.
        for (const char *conjunto : {"dscCargaCarga", "dscCargaClientes", "dscCargaSaidas", "dscConferenciaCargaCargas",
                                     "dscConferenciaCargaClientes", "dscConferenciaCargaSaidas"}) {
            const QString nome = QString::fromLatin1(conjunto);
            if (!dados.Procurar(nome))
                continue;
            // The set is copied, changed and written back with Definir, rather than changed in
            // place.
            RowSet linhas = *dados.Procurar(nome);
            for (int i = 0; i < linhas.QuantidadeLinhas(); ++i) {
                // Only customer 41 gets the long name, so Padaria Central keeps its short one. The
                // column test is needed because not every set has nmCliente.
                if (linhas.IndiceColuna(QStringLiteral("nmCliente")) >= 0 && linhas.Inteiro(i, QStringLiteral("cdCliente")) == 41)
                    linhas.DefinirValor(i, QStringLiteral("nmCliente"), cliente);
                // The sets that carry nmTransportadora also carry nmMotorista, so both are set
                // together.
                if (linhas.IndiceColuna(QStringLiteral("nmTransportadora")) >= 0) {
                    linhas.DefinirValor(i, QStringLiteral("nmTransportadora"), transportadora);
                    linhas.DefinirValor(i, QStringLiteral("nmMotorista"), motorista);
                }
            }
            dados.Definir(nome, linhas);
        }
        // With no window, the project is opened here and the user variable is set by hand, with
        // the value the window runs show.
        const TProjetoRelatorio projeto = TProjetoRelatorio::Abrir(projetoEntregue);
        TDescricaoRelatorio descricao = projeto.Relatorio(relatorio);
        descricao.DefinirVariavel(QStringLiteral("vUsuario"), QStringLiteral("7 - D'Ávila"));
        const TLayoutRelatorio layout(descricao, dados);
        QStringList textos;
        for (const TPaginaRelatorio &pagina : layout.Paginas()) {
            for (const TItemPagina &item : pagina.itens) {
                if (item.tipo != TItemPagina::Tipo::Texto)
                    continue;
                // LarguraTexto gives the text's width in mm for its weight and size. The 1e-6
                // margin only absorbs rounding.
                const double largura = LarguraTexto(item.texto, item.estilo.negrito, item.estilo.tamanho);
                QVERIFY2(largura <= item.retangulo.width() + 1e-6,
                         qPrintable(QStringLiteral("\"%1\": %2 mm em %3 mm").arg(item.texto).arg(largura).arg(item.retangulo.width())));
                // Wrapping must replace cutting: no item may end in an ellipsis.
                QVERIFY2(!item.texto.contains(QStringLiteral("…")), qPrintable(item.texto));
                textos << item.texto;
            }
        }
        // The lines of a field follow one another among the page's items.
        const QString pagina = textos.join(QLatin1Char(' '));
        for (const QString &nome : {cliente, transportadora, motorista})
            QVERIFY2(pagina.contains(nome), qPrintable(nome + QStringLiteral(" não está inteiro em\n") + textos.join(QLatin1Char('\n'))));
        // The PDF too: no text cut there.
        const QString pdf = saida(relatorio + QStringLiteral("-nomes-longos.pdf"));
        // The same layout is painted, so the PDF shows exactly the items checked above.
        TPintorRelatorio::GravarPdf(layout, pdf);
        QString erro;
        const QString texto = TextoPdf(pdf, &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        QVERIFY2(!texto.contains(QStringLiteral("…")), qPrintable(texto));
        // Only the start of the customer's name is looked for in the PDF text; the whole names
        // were checked on the layout items.
        QVERIFY2(texto.contains(QStringLiteral("SUPERMERCADO IRMAOS")), qPrintable(texto));
    }

    // To the preview: the preview window opens with the report.
    void executarRelatorioNaVisualizacao()
    {
        QVERIFY(QFile::copy(projetoEntregue, vlDir->filePath(QStringLiteral("VexoWMS.rav"))));
        std::unique_ptr<TfrmRelatorioCarga> janela = vlPrincipal->fabrica.Criar<TfrmRelatorioCarga>();
        // No file name: the report goes to the preview window.
        janela->ExecutarRelatorio(QStringLiteral("Carga"), dadosCarga(), TDestinoRelatorio::Visualizacao);
        // The preview is created as a child of the principal, which is why findChild on it finds
        // the window.
        TfrmVisualizarRelatorio *previa = vlPrincipal->findChild<TfrmVisualizarRelatorio *>();
        QVERIFY(previa);
        QVERIFY(previa->isVisible());
        QCOMPARE(previa->Relatorio().Descricao().titulo, QStringLiteral("Manifesto de Carga"));
        QCOMPARE(previa->Relatorio().Descricao().Variavel(QStringLiteral("Usuario")), QStringLiteral("7 - D'Ávila"));
        // Closed here, before cleanup destroys the principal.
        previa->close();
    }

    // A missing project, an unknown report or data the report does not find are refused with a
    // clear message, and nothing is printed.
    void semProjetoOuRelatorioNadaImprime_data()
    {
        QTest::addColumn<bool>("comProjeto");
        QTest::addColumn<QString>("relatorio");
        QTest::addColumn<bool>("semSaidas");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem projeto") << false << "Carga" << false
                                     << "[TProjetoRelatorio] Não foi possível encontrar o arquivo de relatórios VexoWMS.rav";
        QTest::newRow("relatório desconhecido")
            << true << "Romaneio" << false
            << "[TProjetoRelatorio] O relatório \"Romaneio\" não existe no arquivo de relatórios VexoWMS.rav.";
        // With semSaidas, the data lacks dscCargaSaidas. The error then comes from the layout, not
        // from the project reader.
        QTest::newRow("dados faltando") << true << "Carga" << true
                                        << "[TLayoutRelatorio] O relatório Carga lê o conjunto de dados dscCargaSaidas, que não foi informado.";
    }

    void semProjetoOuRelatorioNadaImprime()
    {
        QFETCH(bool, comProjeto);
        QFETCH(QString, relatorio);
        QFETCH(bool, semSaidas);
        QFETCH(QString, mensagem);
        if (comProjeto)
            QVERIFY(QFile::copy(projetoEntregue, vlDir->filePath(QStringLiteral("VexoWMS.rav"))));
        TDadosRelatorio dados = dadosCarga();
        if (semSaidas)
            dados = TDadosRelatorio{{QStringLiteral("dscCargaCarga"), *dadosCarga().Procurar(QStringLiteral("dscCargaCarga"))},
                                    {QStringLiteral("dscCargaClientes"), *dadosCarga().Procurar(QStringLiteral("dscCargaClientes"))}};
        std::unique_ptr<TfrmRelatorioCarga> janela = vlPrincipal->fabrica.Criar<TfrmRelatorioCarga>();
        const QString pdf = vlDir->filePath(QStringLiteral("carga.pdf"));
        // ExecutarRelatorio lets the ErroVexo reach the caller instead of showing it.
        QCOMPARE(mensagemDe([&] { janela->ExecutarRelatorio(relatorio, dados, TDestinoRelatorio::ArquivoPdf, pdf); }), mensagem);
        // Refused before writing: no PDF file exists afterwards.
        QVERIFY(!QFileInfo::exists(pdf));
        // Nor was a preview window opened.
        QVERIFY(!vlPrincipal->findChild<TfrmVisualizarRelatorio *>());
    }

    // The demo installation receives the project the program ships.
    void demonstracaoRecebeOProjeto()
    {
        // Creates the demo installation in the test's temporary folder.
        TCriadorDemo::Criar(vlDir->path());
        QFile criado(vlDir->filePath(QStringLiteral("VexoWMS.rav")));
        QFile entregue(projetoEntregue);
        QVERIFY(criado.open(QIODevice::ReadOnly));
        QVERIFY(entregue.open(QIODevice::ReadOnly));
        // Byte for byte, the demo's project must be the shipped one.
        QCOMPARE(criado.readAll(), entregue.readAll());
    }
};

VEXO_TESTE_JANELA(TstProjetoRelatorio)
#include "tst_projetorelatorio.moc"
