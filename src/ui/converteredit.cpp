/*
 * Wraps the date and time converters so that a failed conversion puts the focus back in its field.
 * Also installs a key filter that keeps non-digit characters out of numeric fields.
 */
#include "ui/converteredit.h"

#include "log/errovexo.h"
#include "util/datas.h"
#include "util/textos.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

class FiltroNumerico : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            const QString texto = tecla->text();
            // Backspace passes through whatever text it carries.
            if (tecla->key() == Qt::Key_Backspace)
                return false;
            // Keys that type a character other than a digit are swallowed; moving keys pass.
            if (!texto.isEmpty() && texto.at(0).isPrint() && !ValidarTeclaNumerica(texto.at(0)))
                return true;
        }
        // Any event not swallowed above goes on to the field unchanged.
        return QObject::eventFilter(objeto, evento);
    }
};

template <typename Conversao>
auto converterNoEdit(QLineEdit *edit, Conversao conversao)
{
    try {
        return conversao(edit->text());
    } catch (const ErroVexo &) {
        edit->setFocus();
        throw;
    }
}

} // namespace

QDate ConverterDataEdit(QLineEdit *edit, const QString &nome)
{
    return converterNoEdit(edit, [&](const QString &t) { return ConverterData(t, nome); });
}

QTime ConverterHoraEdit(QLineEdit *edit, const QString &nome)
{
    return converterNoEdit(edit, [&](const QString &t) { return ConverterHora(t, nome); });
}

void InstalarFiltroNumerico(QLineEdit *edit)
{
    // The filter is parented to the edit, so it is deleted along with the edit.
    edit->installEventFilter(new FiltroNumerico(edit));
}
