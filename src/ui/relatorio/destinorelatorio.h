#pragma once

// Where ExecutarRelatorio sends a report of the report project.
enum class TDestinoRelatorio { Visualizacao, Impressora, ArquivoPdf };
