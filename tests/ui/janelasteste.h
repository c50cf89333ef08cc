#pragma once

// Support of the window tests: the services answered by the test, a main window with its work
// area, toolbar and session objects, and main() with the application's guard.

#include "access/usuario.h"
#include "bancoteste.h"
#include "relogiofalso.h"
#include "ui/aplicacaovexo.h"
#include "ui/autorizador.h"
#include "ui/barraatalhos.h"
#include "ui/delegatecheck.h"
#include "ui/estilovexo.h"
#include "ui/fabricajanelas.h"
#include "ui/frmpadraopesquisar.h"
#include "ui/janelaprincipal.h"
#include "ui/proxyrowset.h"
#include "ui/servicomensagemjanela.h"
#include "ui/servicourl.h"
#include "util/servicoarquivo.h"
#include "util/servicosom.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

// Keeps every box the windows show and answers their questions from a list ("Não" when empty).
class GravadorMensagens : public IServicoMensagemJanela
{
public:
    struct Mensagem {
        QString tipo; // "Erro", "Informacao", "Aviso" or "Pergunta"
        QString titulo;
        QString texto;
        TIconeMensagem icone = TIconeMensagem::Pergunta;
        TRespostaPadrao padrao = TRespostaPadrao::Sim; // the button a question starts on
    };

    void Erro(const QString &texto, const QString &titulo) override
    {
        mensagens.append({QStringLiteral("Erro"), titulo, texto, TIconeMensagem::Erro});
        if (aoMostrarErro)
            aoMostrarErro(mensagens.last());
    }
    void Informacao(const QString &texto, const QString &titulo) override
    {
        mensagens.append({QStringLiteral("Informacao"), titulo, texto});
    }
    void Aviso(const QString &texto, const QString &titulo) override
    {
        mensagens.append({QStringLiteral("Aviso"), titulo, texto, TIconeMensagem::Aviso});
    }
    bool Pergunta(const QString &texto, const QString &titulo, TRespostaPadrao padrao) override
    {
        return Confirmar(texto, titulo, TIconeMensagem::Pergunta, padrao);
    }
    bool Confirmar(const QString &texto, const QString &titulo, TIconeMensagem icone, TRespostaPadrao padrao) override
    {
        mensagens.append({QStringLiteral("Pergunta"), titulo, texto, icone, padrao});
        if (aoPerguntar)
            aoPerguntar(mensagens.last());
        return respostas.isEmpty() ? false : respostas.takeFirst();
    }

    QStringList Textos(const QString &tipo) const
    {
        QStringList textos;
        for (const Mensagem &m : mensagens) {
            if (m.tipo == tipo)
                textos.append(m.texto);
        }
        return textos;
    }
    void Limpar()
    {
        mensagens.clear();
        respostas.clear();
        aoPerguntar = nullptr;
        aoMostrarErro = nullptr;
    }

    QList<Mensagem> mensagens;
    QList<bool> respostas;
    // What the person does while a question is on the screen, before answering it.
    std::function<void(const Mensagem &)> aoPerguntar;
    // What the person (or the scanner) does while an error box is on the screen; a test that
    // needs the box to take the keyboard from the window shows the desktop's box here.
    std::function<void(const Mensagem &)> aoMostrarErro;
};

// The supervisor dialog, answered by the test: the user with the code in "codigo" typed his
// password, or (0) the dialog was cancelled.
class AutorizadorTeste : public IAutorizador
{
public:
    std::unique_ptr<TUsuario> SolicitarAutorizacao(TFabricaJanelas &, QWidget *) override
    {
        ++pedidos;
        return codigo ? TUsuario::PegarUsuario(codigo) : nullptr;
    }

    int codigo = 0;
    int pedidos = 0;
};

class ArquivoTeste : public IServicoArquivo
{
public:
    QString SalvarArquivo(const QString &, const QString &, const QString &) override { return resposta; }
    // The file the dialog was opened on is kept.
    QString SalvarArquivoProposto(const QString &titulo, const QString &filtro, const QString &extensao,
                                  const QString &arquivoProposto) override
    {
        proposto = arquivoProposto;
        return SalvarArquivo(titulo, filtro, extensao);
    }
    QString resposta;
    QString proposto;
};

class SomTeste : public IServicoSom
{
public:
    void TocarArquivo(const QString &caminho) override { tocados.append(caminho); }
    void SomErro() override { tocados.append(QStringLiteral("erro")); }
    QStringList tocados;
};

class UrlTeste : public IServicoUrl
{
public:
    bool AbrirUrl(const QUrl &endereco) override
    {
        abertos.append(endereco);
        return abre;
    }
    QList<QUrl> abertos;
    // False: the workstation has no browser, and no address opens.
    bool abre = true;
};

// The main window as the standard windows see it: child windows in a work area, the toolbar of
// the seven actions, the session user and the workstation. Shows the guard's errors in its
// recorder while it lives.
class PrincipalTeste : public QMainWindow, public IJanelaPrincipal
{
public:
    explicit PrincipalTeste(int codigoUsuario)
        : fabrica(*this, TServicosJanela{mensagens, arquivos, som, url, autorizador, &relogio}),
          vlImagemAtivo({TDelegateCheck::ImagemCheck(0), TDelegateCheck::ImagemCheck(1)})
    {
        setWindowTitle(QStringLiteral("Vexo WMS - Expedição"));
        area = new QMdiArea(this);
        area->setBackground(CorVexo::RoxoVexo);
        setCentralWidget(area);
        barra = new TBarraAtalhos(this, area);
        ferramentas = addToolBar(QStringLiteral("Ferramentas"));
        ferramentas->setIconSize(QSize(32, 32));
        ferramentas->setMovable(false);
        for (int i = 0; i < QuantidadeAtalhos; ++i)
            ferramentas->addAction(barra->Acao(TAtalhos(i)));
        TrocarUsuario(codigoUsuario);
        resize(960, 560);
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(&mensagens);
    }

    ~PrincipalTeste() override
    {
        // The child windows go first: they log their closing while the session still exists.
        delete area;
        static_cast<TAplicacaoVexo *>(QCoreApplication::instance())->DefinirMensagens(nullptr);
    }

    // The session user the next windows copy.
    void TrocarUsuario(int codigo) { usuario = TUsuario::PegarUsuario(codigo); }

    // A window opened from the menu: made by the factory, shown in the work area, active.
    template <class Janela, class... Argumentos> Janela *Abrir(Argumentos &&...argumentos)
    {
        std::unique_ptr<Janela> janela = fabrica.Criar<Janela>(std::forward<Argumentos>(argumentos)...);
        Janela *aberta = janela.get();
        // A border with the system menu only: no minimise or maximise box.
        QMdiSubWindow *moldura =
            area->addSubWindow(janela.release(), Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                     Qt::WindowCloseButtonHint);
        moldura->setAttribute(Qt::WA_DeleteOnClose);
        moldura->show();
        area->setActiveSubWindow(moldura);
        return aberta;
    }

    QToolButton *Botao(TAtalhos atalho) const
    {
        return qobject_cast<QToolButton *>(ferramentas->widgetForAction(barra->Acao(atalho)));
    }
    QList<TAtalhos> BotoesHabilitados() const
    {
        QList<TAtalhos> habilitados;
        for (int i = 0; i < QuantidadeAtalhos; ++i) {
            if (Botao(TAtalhos(i))->isEnabled())
                habilitados.append(TAtalhos(i));
        }
        return habilitados;
    }

    TUsuario *Usuario() const override { return usuario.get(); }
    TImpressora *Impressora() const override { return nullptr; }
    const QList<QPixmap> &ImagemAtivo() const override { return vlImagemAtivo; }
    QString NomeComputador() const override { return QStringLiteral("ESTACAO-TESTE"); }
    // The program's folder the windows see (where the report project is looked for).
    QString Path() const override { return diretorio; }
    QString diretorio = QStringLiteral("/opt/vexo/");
    void HabilitarAtalhos() override { barra->HabilitarAtalhos(); }
    QWidget *TrazerJanela(const QString &chave) override
    {
        QMdiSubWindow *aberta = instancias.value(chave);
        if (!aberta)
            return nullptr;
        area->setActiveSubWindow(aberta);
        return aberta->widget();
    }
    void MostrarJanela(const QString &chave, QWidget *janela) override
    {
        QMdiSubWindow *moldura =
            area->addSubWindow(janela, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowCloseButtonHint);
        moldura->setAttribute(Qt::WA_DeleteOnClose);
        instancias.insert(chave, moldura);
        moldura->show();
        area->setActiveSubWindow(moldura);
    }
    // The windows opened by key (the instances one window opens for another).
    QHash<QString, QPointer<QMdiSubWindow>> instancias;

    GravadorMensagens mensagens;
    ArquivoTeste arquivos;
    SomTeste som;
    UrlTeste url;
    AutorizadorTeste autorizador;
    // The clock of the windows: the real one until the test fixes the moment.
    RelogioFalso relogio;
    TFabricaJanelas fabrica;
    std::unique_ptr<TUsuario> usuario;
    QMdiArea *area;
    TBarraAtalhos *barra;
    QToolBar *ferramentas;

private:
    QList<QPixmap> vlImagemAtivo;
};

// Writes a picture under the build folder (VEXO_TESTE_SAIDA) for a person to look at.
// The titles of a grid's shown columns, in the order the user sees them.
inline QStringList TitulosVisiveis(const QTableView *grade)
{
    QStringList titulos;
    const QHeaderView *cabecalho = grade->horizontalHeader();
    for (int posicao = 0; posicao < cabecalho->count(); ++posicao) {
        const int coluna = cabecalho->logicalIndex(posicao);
        if (!cabecalho->isSectionHidden(coluna))
            titulos << grade->model()->headerData(coluna, Qt::Horizontal).toString();
    }
    return titulos;
}

inline bool SalvarImagem(const QPixmap &imagem, const QString &nome)
{
    const QString saida = qEnvironmentVariable("VEXO_TESTE_SAIDA");
    if (saida.isEmpty())
        return true;
    QDir().mkpath(saida);
    return imagem.save(saida + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

inline bool SalvarImagem(QWidget *janela, const QString &nome)
{
    return SalvarImagem(janela->grab(), nome);
}

// The offscreen platform with one screen of the given size (its own is 800 by 600), for a test
// that shows the program on a given screen; called before the application is made. Another
// platform (a desktop session) keeps its screens.
inline void UsarTelaOffscreen(const QTemporaryDir &pasta, QSize tamanho)
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen"))
        return;
    QFile arquivo(pasta.filePath(QStringLiteral("tela.json")));
    if (!arquivo.open(QIODevice::WriteOnly))
        return;
    arquivo.write(QStringLiteral(R"({"screens": [{"name": "Tela", "x": 0, "y": 0, "width": %1, "height": %2, )"
                                 R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                      .arg(tamanho.width())
                      .arg(tamanho.height())
                      .toUtf8());
    arquivo.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + arquivo.fileName().toLocal8Bit());
}

// The text of a spreadsheet the list export wrote (UTF-16 with its byte order mark); empty when
// the file cannot be read.
inline QString LerPlanilhaExportada(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray dados = arquivo.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(dados.constData()), dados.size() / 2);
}

// A person clicks into the field, replaces its text with the one given (blank: the field
// emptied) and presses the key: Enter unless told, none for Qt::Key_unknown.
inline void Digitar(QLineEdit *campo, const QString &texto, Qt::Key tecla = Qt::Key_Return)
{
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, texto);
    if (tecla != Qt::Key_unknown)
        QTest::keyClick(campo, tecla);
}

// What a person (or a scanner) types into the control that has the focus, then Enter.
inline void DigitarEnter(const QString &texto)
{
    QWidget *foco = QApplication::focusWidget();
    QVERIFY(foco);
    QTest::keyClicks(foco, texto);
    QTest::keyClick(foco, Qt::Key_Return);
}

// A person in a search dialog: the choice picked in "Pesquisar por", the text typed over what the
// field holds, then Enter twice: to the button, and on it.
inline void PesquisarNoDialogo(TfrmPadraoPesquisar &dialogo, const QString &escolha, const QString &texto)
{
    dialogo.cbbPesquisar->setFocus();
    while (dialogo.cbbPesquisar->currentText() != escolha)
        QTest::keyClick(dialogo.cbbPesquisar, Qt::Key_Down);
    QTest::keyClick(dialogo.cbbPesquisar, Qt::Key_Tab);
    dialogo.edtPesquisar->selectAll();
    QTest::keyClicks(dialogo.edtPesquisar, texto);
    QTest::keyClick(dialogo.edtPesquisar, Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The row of the search dialog's list whose column holds the code, chosen with a double-click.
inline void EscolherNoDialogo(TfrmPadraoPesquisar &dialogo, const QString &coluna, qint64 codigo)
{
    int linha = -1;
    for (int i = 0; i < dialogo.cdsPesquisar->rowCount(); ++i) {
        if (dialogo.cdsPesquisar->Valor(i, coluna).toLongLong() == codigo)
            linha = i;
    }
    QVERIFY2(linha >= 0, qPrintable(QString::number(codigo)));
    QTableView *visao = dialogo.dbgPesquisar;
    const QPoint centro = visao->visualRect(dialogo.cdsPesquisar->index(linha, 0)).center();
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(visao->viewport(), Qt::LeftButton, {}, centro);
}

// The search dialog the next click opens, used by a person once it has the keyboard: the search
// (PesquisarNoDialogo), then the row of the code chosen. A step that fails leaves the dialog
// open: it is closed so the test goes on.
inline void EscolherNaProximaPesquisa(const QString &escolha, const QString &texto, const QString &coluna, qint64 codigo)
{
    auto *pessoa = new QTimer;
    pessoa->setInterval(20);
    QObject::connect(pessoa, &QTimer::timeout, [=] {
        auto *dialogo = qobject_cast<TfrmPadraoPesquisar *>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isActiveWindow())
            return;
        pessoa->deleteLater();
        pessoa->stop();
        [&] {
            QVERIFY(dialogo->edtPesquisar->hasFocus());
            PesquisarNoDialogo(*dialogo, escolha, texto);
            EscolherNoDialogo(*dialogo, coluna, codigo);
        }();
        if (dialogo->isVisible())
            dialogo->reject();
    });
    pessoa->start();
}

inline void PrepararAplicacao(TAplicacaoVexo &aplicacao)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    AplicarEstiloVexo(aplicacao);
}

// main() of a window test that needs no database.
#define VEXO_TESTE_JANELA(Classe)                                                                                      \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        TAplicacaoVexo aplicacao(argc, argv);                                                                          \
        PrepararAplicacao(aplicacao);                                                                                  \
        Classe teste;                                                                                                  \
        return QTest::qExec(&teste, argc, argv);                                                                       \
    }

// main() of a window test on the demo database: once on SQLite and once more on PostgreSQL
// when VEXO_TEST_PG names a server.
#define VEXO_TESTE_JANELAS_BANCOS(Classe)                                                                              \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        TAplicacaoVexo aplicacao(argc, argv);                                                                          \
        PrepararAplicacao(aplicacao);                                                                                  \
        int falhas = 0;                                                                                                \
        for (const TipoBancoTeste tipo : BancoTeste::Disponiveis()) {                                                  \
            QTextStream(stdout) << "=== " << BancoTeste::NomeTipo(tipo) << " ===" << Qt::endl;                         \
            Classe teste(tipo);                                                                                        \
            falhas += QTest::qExec(&teste, argc, argv);                                                                \
        }                                                                                                              \
        return falhas;                                                                                                 \
    }
