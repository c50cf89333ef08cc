/*
 * Builds the report template window: a hidden header holding the caption, and the Imprimir and
 * Fechar buttons. Imprimir shows the Relatorio description in a preview through the report runner.
 * inicializar copies the caption into LblForm and writes the footer into Relatorio.
 * PrepararRelatorio lays out a copy of the description over DadosRelatorio, whose default is
 * CdsRelBase under the main-data section name. Rotulo and Valor build the fields that templates
 * are assembled from.
 */
#include "ui/frmrelbase.h"

#include "ui/relatorio/dadosrelatorio.h"
#include "ui/relatorio/frmvisualizarrelatorio.h"
#include "ui/relatorio/layoutrelatorio.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFrmRelBase::TFrmRelBase(const TContextoJanela &contexto, QWidget *parent) : TfrmPadrao(contexto, parent)
{
    setWindowTitle(QStringLiteral("Título do Relatório"));
    PnHeader = new QWidget(this);
    LblForm = new QLabel(QStringLiteral("Título do Relatório"), PnHeader);
    auto *cabecalho = new QHBoxLayout(PnHeader);
    cabecalho->addWidget(LblForm);
    PnHeader->hide();

    Button1 = new QPushButton(QStringLiteral("Im&primir"), this);
    Button2 = new QPushButton(QStringLiteral("&Fechar"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(Button1);
    botoes->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PnHeader);
    layout->addStretch(1);
    layout->addLayout(botoes);

    Conectar(Button1, &QPushButton::clicked, &TFrmRelBase::MostrarRelatorio);
    Conectar(Button2, &QPushButton::clicked, [this] { Fechar(); });
}

TFrmRelBase::~TFrmRelBase() = default;

void TFrmRelBase::inicializar()
{
    TfrmPadrao::inicializar();
    // Read at initialisation, so LblForm gets the caption a template set in its constructor.
    LblForm->setText(windowTitle());
    // Written into Relatorio itself, so Button1 shows the footer too.
    ExecutorRelatorio().DefinirRodape(Relatorio);
}

QString TFrmRelBase::PastaRelatorio() const
{
    // E.g. a program directory /opt/app gives /opt/app/Relatorio.
    return QDir(vgPath).filePath(QStringLiteral("Relatorio"));
}

TCampoRelatorio TFrmRelBase::Rotulo(const char *texto, double largura)
{
    TCampoRelatorio c;
    // Captions and titles are read as UTF-8, so accented text survives; column names and formats
    // are read as Latin-1.
    c.texto = QString::fromUtf8(texto);
    c.largura = largura;
    c.estilo.negrito = true;
    return c;
}

TCampoRelatorio TFrmRelBase::Valor(const char *coluna, double largura, const char *titulo, Qt::Alignment alinhamento,
                                   const char *formato)
{
    TCampoRelatorio c;
    c.coluna = QString::fromLatin1(coluna);
    c.titulo = QString::fromUtf8(titulo);
    c.largura = largura;
    c.alinhamento = alinhamento;
    c.formato = QString::fromLatin1(formato);
    return c;
}

TDadosRelatorio TFrmRelBase::DadosRelatorio() const
{
    return TDadosRelatorio{{QString::fromLatin1(TSecaoRelatorio::DadosPrincipais), CdsRelBase}};
}

std::unique_ptr<TLayoutRelatorio> TFrmRelBase::PrepararRelatorio() const
{
    // A copy gets the footer, leaving Relatorio as it is while still reflecting any change made to
    // it since inicializar.
    TDescricaoRelatorio descricao = Relatorio;
    ExecutorRelatorio().DefinirRodape(descricao);
    auto relatorio = std::make_unique<TLayoutRelatorio>(std::move(descricao), DadosRelatorio());
    // Laid out now: a fault of the template shows before any preview.
    relatorio->Paginas();
    return relatorio;
}

void TFrmRelBase::Mostrar(const TDescricaoRelatorio &descricao)
{
    // Logs the description's title, or the window caption when the description has none.
    RegistrarInformacao(QStringLiteral("Gerando relatório %1.").arg(descricao.titulo.isEmpty() ? windowTitle() : descricao.titulo));
    // Kept in a QPointer, so Visualizacao gives null once the preview is destroyed.
    vlVisualizacao = ExecutorRelatorio().Executar(descricao, DadosRelatorio(), TDestinoRelatorio::Visualizacao, windowTitle(),
                                                  QString(), QString::fromLatin1(TextoEmail));
}
