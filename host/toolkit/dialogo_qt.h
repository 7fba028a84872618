// Dialogs over QDialog. Internal to host/toolkit.
#pragma once

#include "platform/velkit/dialogo.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <string>

class QPushButton;

/// A dialog with OK and Cancel, a message box, or a dialog without buttons
/// whose panel ends it.
enum class TipoDialogo { okcancel, mensaje, simple };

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
    /// Already accepted: no Cancel; Escape and the close control accept.
    bool solo_aceptar = false;
    /// OK is enabled only once the data of the dialog changed.
    bool vigila_cambios = false;
    /// Texts of the buttons where the caller chose them; an empty Cancel
    /// text with `sin_cancelar` leaves Cancel out (Escape still cancels). A
    /// third button appears when it has a text.
    QString texto_ok, texto_cancelar, texto_tercero;
    bool sin_cancelar = false;
    QString titulo; // dialogs without buttons, shown when they open
    uint32_t resultado = 0;
    QPushButton* boton_ok = nullptr;
    QPushButton* boton_cancelar = nullptr;
    // Message boxes.
    TipoMensaje tipo_mensaje = TipoMensaje::informacion;
    QString texto;
};

/// Re-lays the dialog out now.
void vk_redispone_dialogo(Dialogo_t* dialogo);
/// Dialogs that asked for a re-layout during the dispatch that just ended.
void vk_redispone_pendientes();
/// The dialog running at the top, or null.
Dialogo_t* vk_dialogo_activo();
/// The data of the dialog changed (OK of a dialog that watches changes).
void vk_dialogo_cambio_datos(Dialogo_t* dialogo);
