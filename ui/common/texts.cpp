// The source texts kept on the objects that show them, so that each change of
// language can show them anew.

#include "texts.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

namespace kalvor {

namespace {

constexpr char SourceProperty[] = "kalvorSourceText";
constexpr char ContextProperty[] = "kalvorSourceContext";

}  // namespace

void SetSourceText(QObject* object, const char* source, const char* context) {
  object->setProperty(SourceProperty, QByteArray(source));
  object->setProperty(ContextProperty, QByteArray(context));
}

bool HasSourceText(const QObject* object) {
  return object->property(SourceProperty).isValid();
}

QString ShownSourceText(const QObject* object) {
  const QByteArray source = object->property(SourceProperty).toByteArray();
  const QByteArray context = object->property(ContextProperty).toByteArray();
  return QString::fromStdString(Tr(context.constData(), source.constData()));
}

}  // namespace kalvor
