// The web view: a read-only page of HTML from a local file. Pages of the
// network are not fetched: the view says so and offers the address as a
// link that opens in the desktop's browser.
#pragma once

#include "../vk_types.h"

/// The page shown by a web view's component.
struct Web_t;

/// A web view `nombre` that grows with its room; `vista` receives the view
/// (required), which lives as long as the component. `con_borde` 1 draws a
/// sunken frame around the page.
Componente_t* web_crea(const char* nombre, Web_t** vista, qzbool con_borde);
/// The same, `ancho` by `alto` pixels and no larger.
Componente_t* web_crea_con_tamanyo(const char* nombre, Web_t** vista, uint32_t ancho, uint32_t alto, qzbool con_borde);
/// Loads `pagina`: the path of a local HTML file or a file URL, shown with the
/// pictures beside it; a web address shows a note with the address instead.
/// A page that cannot be read shows a note saying so.
void web_cargaPagina_u(Web_t* vista, const WCHAR* pagina);
/// 1: the page reacts to nothing: links are not followed, text cannot be
/// selected. 0 (the default): links to local files are followed in the view,
/// others open with the desktop's program.
void web_bloquea_eventos(Web_t* vista, qzbool bloquea);
