#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <optional>

namespace velto {

// File locations as drags carry them: "file:" URLs in a text/uri-list.

// The local path a "file:" URL names, every byte kept: the escapes are
// undone byte by byte and the bytes read as every path is (FromAnsi), so
// "file:///tmp/%AC%FF.bin" opens the file whose name is those two bytes,
// which no UTF-8 reading would keep. Nothing for a location elsewhere:
// another scheme ("sftp://host/x"), a file on another host
// ("file://host/x"), or a URL with a query or fragment part, which names no
// plain file.
std::optional<QString> LocalPathOfUrl(const QByteArray& url);

// The URLs of a text/uri-list, one a line; comment lines ("#") and blank
// lines are no locations.
QByteArrayList UriListUrls(const QByteArray& list);

// The text/uri-list line for a local path: its bytes (ToAnsi) escaped.
QByteArray FileUrlOfPath(const QString& path);

}  // namespace velto
