// The platform's texts as the toolkit holds them. Internal to host/toolkit.
#pragma once

#include "platform/vk_types.h"

#include <QString>
#include <QStringView>

#include <string_view>

/// A caller's text, which may be null: null gives the empty text. Taken as
/// it stands: QString::fromUtf16 would read a leading U+FEFF or U+FFFE as a
/// byte-order mark, dropping the one and byte-swapping the rest after the
/// other.
inline QString vk_qstring(const WCHAR* texto)
{
    return texto != nullptr ? QStringView(texto).toString() : QString();
}

inline QString vk_qstring(std::u16string_view texto)
{
    return QStringView(texto).toString();
}

/// The same for an ANSI text, which the toolkit reads as UTF-8.
inline QString vk_qstring(const char* texto)
{
    return texto != nullptr ? QString::fromUtf8(texto) : QString();
}

/// A text the toolkit was handed to free, which may be null: its contents,
/// once it is freed. `modulo` and `linea` say who freed it, should it be no
/// live text.
QString vk_qstring_libera(WCHAR* texto, const char* modulo, int linea);
