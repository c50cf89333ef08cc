#pragma once

#include "ui/relatorio/exportadorrelatorio.h"

#include <QList>
#include <memory>

// The exports the preview offers, in the order of its menu. This is the one place where an
// export joins the preview (the e-mail has no file filter: the preview asks for no file and
// hands it the context's message text).
QList<std::shared_ptr<IExportadorRelatorio>> ExportadoresRelatorio();
