#pragma once
// Where a benchmark program's memory sits: the resident kibibytes of each
// mapping's name (heap, stack, a file, anonymous), largest first.
#include <QFile>
#include <QString>
#include <cstdio>
#include <functional>
#include <map>

inline void Print_memory_where()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) return;
    std::map<QString, long> kib;
    QString name;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 5 && f[0].contains('-'))
            name = f.size() >= 6 ? QString::fromUtf8(f[5]) : QStringLiteral("[anonymous]");
        else if (f.size() >= 2 && f[0] == "Rss:") kib[name] += f[1].toLong();
    }
    std::multimap<long, QString, std::greater<>> sorted;
    long total = 0;
    for (const auto& [n, k] : kib) sorted.emplace(k, n), total += k;
    std::printf("resident %ld KiB\n", total);
    for (const auto& [k, n] : sorted)
        if (k >= 64) std::printf("%8ld KiB  %s\n", k, qPrintable(n));
}
