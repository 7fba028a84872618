// Check boxes.
#pragma once

#include "../vk_types.h"

/// A check bound to the caller's variable, written on accept (1 when ticked).
Componente_t* nousar_check_crea_u(const char* nombre, const WCHAR* texto, qzbool* dato);
Componente_t* nousar_check_crea(const char* nombre, const char* texto, qzbool* dato);
/// A check bound to nothing.
Componente_t* check_creaSinDato_u(const char* nombre, const WCHAR* texto);
/// A bound check whose context menu offers "return to default" (ticks it as
/// `defecto` says) and, when `valor_programa` is not null, "save as program
/// value": on accept the state is then written into `*valor_programa` too.
/// Both variables change only on accept.
Componente_t* nousar_check_creaConValorDefecto_u(const char* nombre, const WCHAR* texto, qzbool* dato, qzbool defecto,
                                                 qzbool* valor_programa);

/// The check of a component; an internal error when it is no check.
Check_t* check_getCheck(Componente_t* comp);
void check_setNegrita(Check_t* check, qzbool negrita);
/// The check's text wraps at blanks into lines of at most `ancho`
/// characters, now and after every later change of the text; the text the
/// check reports stays the one it was given.
void check_establaceAnchoMaximoParaMultilinea(Check_t* check, uint32_t ancho);
/// `comp` is shown (giving up its room when hidden) only while the check is
/// ticked, from now on and whoever changes the check.
void check_muestraOcultaComponente(Componente_t* check, Componente_t* comp);
/// The same for a panel.
void check_muestraOcultaPanel(Componente_t* check, Panel_t* panel);
/// Alt and the letter `tecla` toggle the check, as a click would (the letter
/// is marked in its text); 0 takes the shortcut away.
void check_setTeclaRapida(Componente_t* check, char tecla);
