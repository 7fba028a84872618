// The toolkit's own texts (buttons, range errors), in Spanish or English by
// the current language. Internal to host/toolkit.
#pragma once

#include <QString>

enum class TextoHost { aceptar, cancelar, si, no, volver_defecto, guardar_programa };

/// Whether the toolkit speaks Spanish in the current language.
bool vk_en_espanol();
QString vk_texto_host(TextoHost texto);
/// "The value of <campo> must lie between <minimo> and <maximo>."
QString vk_texto_rango(const QString& campo, const QString& minimo, const QString& maximo);
/// "The value of <campo> is not a number."
QString vk_texto_no_numero(const QString& campo);
/// "The value of <campo> may not be negative."
QString vk_texto_no_negativo(const QString& campo);
/// "The value of <campo> must be above zero."
QString vk_texto_mayor_que_cero(const QString& campo);
/// "The text typed is not a date (<formato>)."
QString vk_texto_no_fecha(const QString& formato);
/// "The value of <campo> must not be zero." and its kin.
QString vk_texto_signo(const QString& campo, int regla);

/// `texto` as a button or check shows it when it has an Alt shortcut: an
/// ampersand of the text itself stays one.
QString vk_texto_con_tecla(const QString& texto, char tecla);

/// `texto` broken at blanks into lines of at most `maximo` characters (a word
/// longer than that keeps a line of its own); 0 leaves it whole.
QString vk_texto_partido(const QString& texto, int maximo);
