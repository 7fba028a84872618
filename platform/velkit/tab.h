// Tab controls: pages of panels, each tab optionally with an activation check.
#pragma once

#include "../serixa.h"
#include "../vk_types.h"

struct Tab_t;

/// Tab styles.
namespace vk_estilo_solapas {
inline constexpr uint32_t normal = 0;
/// Flat tabs on a transparent ground.
inline constexpr uint32_t plano = 2;
} // namespace vk_estilo_solapas

/// A tab control; its handle goes to `*tab` when given.
Componente_t* tab_crea(const char* nombre, Tab_t** tab);

/// Frames of mini tabs.
namespace vk_marco_mini {
inline constexpr uint32_t sin_marco = 0;
/// A line under the tabs (the start).
inline constexpr uint32_t linea = 1;
/// A frame around the pages, the tabs sharing the strip's width.
inline constexpr uint32_t marco = 2;
/// A frame around the pages, each tab as narrow as its text.
inline constexpr uint32_t marco_ajustado = 3;
} // namespace vk_marco_mini

/// A compact tab control in a smaller font, for pages inside a form; the
/// second argument is reserved (0). Its handle goes to `*tab` when given.
Componente_t* tab_creaMini(const char* nombre, uint32_t reservado, Tab_t** tab);
void tab_setTipoMarcoMini(Tab_t* tab, uint32_t tipo);
/// Shows the tab of page i when element i of `visibles` is 1 and hides it
/// otherwise (pages past the array's end keep theirs). A hidden page that was
/// in front gives way to the nearest shown page before it.
void tab_establece_visibilidad_de_solapas(Tab_t* tab, ArrBool visibles);
Tab_t* tab_getTab(Componente_t* comp);
Componente_t* tab_getComponente(Tab_t* tab);
void tab_setTipoSolapas(Tab_t* tab, uint32_t estilo);
uint32_t tab_numCarpetas(Tab_t* tab);
/// Appends a page (which the tab control owns) showing the page's text and
/// icon on its tab and its help as the tab's.
void tab_anadeSolapaATab(Tab_t* tab, Panel_t* pagina);
/// The same with a check on the tab bound to `*activacion` (ticked when it
/// holds 1), which is written on accept.
void tab_anadeSolapaATabConActivacion(Tab_t* tab, Panel_t* pagina, qzbool* activacion);
/// The state of a page's check (FALSO for a page without one).
qzbool tab_getEstadoActivacionSolapa(Tab_t* tab, uint32_t indice);
/// An action receiver run whenever the user changes a tab's check.
void tab_anadeReceptorActivacionSolapa(Tab_t* tab, ReceptorAccion_t* receptor);
/// Shows `icono` (borrowed: the control keeps a copy) on a page's tab.
void tab_cambiaIconoSolapa(Tab_t* tab, Imagen_t* icono, uint32_t indice);
/// Brings a page to the front; every change of the front page raises the
/// control's selection receivers.
void tab_muestraSolapa(Tab_t* tab, uint32_t indice);
uint32_t tab_solapaActiva(Tab_t* tab);
