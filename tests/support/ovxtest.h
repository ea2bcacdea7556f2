#pragma once
// Test ground shared by every test executable: registration of test classes (one CTest entry
// per class) and the private folders that stand in for the user's own.
#include <QObject>
#include <QString>
#include <QtTest>
#include <functional>

namespace ovxtest {

using Factory = std::function<QObject *()>;
void registerTestClass(const char *name, Factory factory);

template <typename T> struct Registrar {
    explicit Registrar(const char *name) { registerTestClass(name, [] { return new T; }); }
};

// Root of this test process's private folders (HOME, XDG folders, settings).
QString sandboxRoot();
// A fresh, empty folder inside the sandbox for one test.
QString freshDir(const QString &name = QString());
// Removes every stored setting (native and INI) of the sandbox.
void clearSettings();
// Source and build trees, from the environment CTest sets.
QString sourceDir();
QString buildDir();

} // namespace ovxtest

#define OVX_TEST_CLASS(Class) static ovxtest::Registrar<Class> ovxRegistrar_##Class(#Class);
