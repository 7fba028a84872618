// Dialogs over QDialog. Internal to host/toolkit.
#pragma once

#include "platform/velkit/dialogo.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class QPushButton;

/// A dialog with OK and Cancel, a message box, a dialog without buttons
/// whose panel ends it, or a modeless window that stays open beside the
/// others.
enum class TipoDialogo { okcancel, mensaje, simple, modeless };

/// Kinds of message box.
enum class TipoMensaje { informacion, aviso, fallo, pregunta, pregunta_no_por_defecto, ayuda };

struct Dialogo_t
{
    TipoDialogo tipo = TipoDialogo::okcancel;
    std::string nombre;
    QPointer<QDialog> ventana;
    Panel_t* panel = nullptr;
    Dialogo_t* padre = nullptr;
    bool escape_cancela = true;
    bool construyendo = true;
    bool aceptando = false;
    bool quiere_redisponer = false;
    bool redimensionable = false;
    /// OK is enabled only once the data of the dialog changed.
    bool vigila_cambios = false;
    /// Texts of the buttons where the caller chose them; an empty Cancel
    /// text with `sin_cancelar` leaves Cancel out (Escape still cancels). A
    /// third button appears when it has a text.
    QString texto_ok, texto_cancelar, texto_tercero;
    bool sin_cancelar = false;
    QString titulo; // dialogs made before they run, shown when they open
    uint32_t resultado = vk_respuesta_cancelar;
    QPushButton* boton_ok = nullptr;
    QPushButton* boton_cancelar = nullptr;
    // Message boxes.
    TipoMensaje tipo_mensaje = TipoMensaje::informacion;
    QString texto;
    // Modeless windows: those this dialog is the parent of die with it.
    std::vector<Dialogo_t*> modeless;
    Imagen_t* icono = nullptr; // owned
    bool con_posicion = false;
    QPoint posicion;                   // from the parent's top left corner
    bool minimo_incluye_titulo = true; // the smallest width keeps the title whole
    bool limitado_a_pantalla = false;  // never larger than the desktop's work area
    bool ya_mostrado = false;
    bool con_cierre = true; // the window shows a close control
};

/// Re-lays the dialog out now.
void vk_redispone_dialogo(Dialogo_t* dialogo);
/// Dialogs that asked for a re-layout during the dispatch that just ended.
void vk_redispone_pendientes();
/// The dialog running at the top, or null.
Dialogo_t* vk_dialogo_activo();
/// The data of the dialog changed (OK of a dialog that watches changes).
void vk_dialogo_cambio_datos(Dialogo_t* dialogo);
/// Builds the window around the panel (with OK and Cancel where the kind has
/// them) and raises the opening events; the window is not shown.
void vk_prepara_ventana(Dialogo_t* dialogo, const WCHAR* titulo);
/// The user closed a modeless window (its close control or Escape): it hides
/// and its panel hears event 5.
void vk_cierra_modeless(Dialogo_t* dialogo);
/// Shows a modeless window, building it first when needed; 1 when shown.
uint32_t vk_muestra_modeless(Dialogo_t* dialogo);
/// Destroys the modeless windows whose parent is `dialogo`.
void vk_destruye_modeless_hijos(Dialogo_t* dialogo);
/// A modeless window leaves its parent's list.
void vk_olvida_modeless(Dialogo_t* dialogo);
