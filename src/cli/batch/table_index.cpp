#include "cli/batch/table_index.h"

#include <csv.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <unordered_set>

namespace korvan {
namespace {

// Read at a time from a table file, by each of the threads.
constexpr std::size_t PIECE = std::size_t{1} << 17;

// Whether `quotes` quote bytes leave the text outside a quoted field: a
// well-formed table quotes a field with one opening and one closing quote
// and writes a quote inside one twice.
bool outside_quotes(std::size_t quotes) { return quotes % 2 == 0; }

std::size_t count_quotes(const char* begin, const char* end) {
  std::size_t quotes = 0;
  for (const char* at = begin; (at = static_cast<const char*>(std::memchr(at, '"', end - at))); ++at) ++quotes;
  return quotes;
}

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
using CellSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

// Where a column's cells go while the table is indexed.
constexpr int OTHER_CELL = -1;
// A file cell's slot, s; the job cell beside it, FILE_CELL_SLOTS + s.
std::size_t job_cell_slot(std::size_t file_slot) { return FILE_CELL_SLOTS + file_slot; }

// The parser's callbacks while the table is indexed: fields are counted, and
// the file and job cells of a record kept until its end, without making
// every other cell a string.
struct IndexContext {
  const std::vector<int>* slot_of_column = nullptr;  // a file or job cell slot, or OTHER_CELL
  std::array<bool, FILE_CELL_SLOTS> file_columns{};  // the slots the table has a file column for
  std::size_t field = 0;
  std::size_t records = 0;
  bool too_long = false;
  std::array<std::string, 2 * FILE_CELL_SLOTS> cells;  // of the record being read
  std::string key;                                     // a file cell with its job cell, as one text
  std::array<CellSet, FILE_CELL_SLOTS> seen;
  std::vector<CellUse> uses;  // rows counted from 1
};

void index_field(void* field, std::size_t length, void* data) {
  auto* context = static_cast<IndexContext*>(data);
  const std::vector<int>& slots = *context->slot_of_column;
  if (context->field < slots.size() && slots[context->field] != OTHER_CELL) {
    const auto slot = static_cast<std::size_t>(slots[context->field]);
    context->cells[slot].assign(field ? static_cast<const char*>(field) : "", field ? length : 0);
  }
  ++context->field;
}

// Each file cell of the record with its job cell, when the two were not
// used together before.
void note_first_uses(IndexContext& context) {
  for (std::size_t slot = 0; slot < FILE_CELL_SLOTS; ++slot) {
    if (!context.file_columns[slot]) continue;
    const std::string& cell = context.cells[slot];
    const std::string& jobs = context.cells[job_cell_slot(slot)];
    // The job cell's length first: no two pairs give one key.
    std::array<char, 24> length{};
    const auto end = std::to_chars(length.data(), length.data() + length.size(), jobs.size()).ptr;
    context.key.assign(length.data(), end).append(1, ':').append(jobs).append(cell);
    if (!context.seen[slot].contains(context.key)) {
      context.seen[slot].emplace(context.key);
      context.uses.push_back({context.records + 1, slot, cell, jobs});
    }
  }
  for (std::string& cell : context.cells) cell.clear();
}

void index_record_end(int, void* data) {
  auto* context = static_cast<IndexContext*>(data);
  note_first_uses(*context);
  context->too_long = context->too_long || context->field > context->slot_of_column->size();
  context->field = 0;
  ++context->records;
}

int no_blank_is_space(unsigned char) { return 0; }

struct Parser {
  csv_parser parser{};
  bool made = false;
  Parser() { made = csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) == 0; }
  ~Parser() {
    if (made) csv_free(&parser);
  }
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
};

// The table's rows, [begin, end), which starts at a record.
struct PartIndex {
  bool ok = true;
  std::size_t records = 0;
  std::vector<TableChunk> chunks;  // first_row counted from 1
  std::vector<CellUse> uses;
};

PartIndex index_part(const TableBytes& bytes, std::uint64_t begin, std::uint64_t end, const std::vector<int>& slots,
                     std::size_t chunk_rows) {
  PartIndex part;
  Parser parser;
  if (!parser.made) {
    part.ok = false;
    return part;
  }
  csv_set_space_func(&parser.parser, no_blank_is_space);
  IndexContext context;
  context.slot_of_column = &slots;
  for (const int slot : slots)
    if (slot != OTHER_CELL && static_cast<std::size_t>(slot) < FILE_CELL_SLOTS)
      context.file_columns[static_cast<std::size_t>(slot)] = true;
  const auto feed = [&](const char* from, const char* to) {
    const auto length = static_cast<std::size_t>(to - from);
    if (length > 0 && csv_parse(&parser.parser, from, length, index_field, index_record_end, &context) != length)
      part.ok = false;
  };
  std::string buffer;
  std::uint64_t chunk_start = begin;
  std::size_t chunk_first = 0;  // records before the chunk
  std::size_t lines = 0;        // record ends since the chunk's start
  std::size_t quotes = 0;
  const auto close_chunk = [&](std::uint64_t at) {
    if (context.records > chunk_first)
      part.chunks.push_back({chunk_start, at - chunk_start, chunk_first + 1, context.records - chunk_first});
    chunk_start = at;
    chunk_first = context.records;
    lines = 0;
  };
  for (std::uint64_t at = begin; at < end && part.ok;) {
    const std::string_view piece =
        bytes.read(at, static_cast<std::size_t>(std::min<std::uint64_t>(PIECE, end - at)), buffer);
    if (piece.empty()) {
      part.ok = false;  // the file is shorter than it was
      break;
    }
    const char* fed = piece.data();
    const char* const stop = piece.data() + piece.size();
    // A CR outside quotes ends a record as a line feed does: a table whose
    // lines end in CR alone is cut into chunks all the same (one chunk would
    // hold the whole table's outputs). Each is looked for again only once
    // passed, so a table without CRs is searched for them once per piece.
    const auto find = [stop](const char* from, char c) {
      return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(stop - from)));
    };
    const char* next_lf = find(piece.data(), '\n');
    const char* next_cr = find(piece.data(), '\r');
    for (const char* line = piece.data(); part.ok;) {
      if (next_lf && next_lf < line) next_lf = find(line, '\n');
      if (next_cr && next_cr < line) next_cr = find(line, '\r');
      const char* line_end = !next_cr ? next_lf : !next_lf ? next_cr : std::min(next_lf, next_cr);
      quotes += count_quotes(line, line_end ? line_end : stop);
      if (!line_end) break;
      if (*line_end == '\r' && line_end + 1 < stop && line_end[1] == '\n') ++line_end;  // CR LF: one line end
      line = line_end + 1;
      if (!outside_quotes(quotes) || ++lines < chunk_rows) continue;
      // A line end outside quotes ends a record: the chunk ends here.
      feed(fed, line);
      fed = line;
      close_chunk(at + static_cast<std::uint64_t>(line - piece.data()));
    }
    feed(fed, stop);
    at += piece.size();
  }
  if (part.ok && csv_fini(&parser.parser, index_field, index_record_end, &context) != 0) part.ok = false;
  if (!part.ok || context.too_long) return {false, 0, {}, {}};
  close_chunk(end);
  part.records = context.records;
  part.uses = std::move(context.uses);
  return part;
}

// Where the header ends: after its first record end outside quotes; the
// table's end when it has none (a table of one line).
std::uint64_t header_end(const TableBytes& bytes) {
  std::string buffer;
  std::size_t quotes = 0;
  for (std::uint64_t at = 0; at < bytes.size();) {
    const std::string_view piece = bytes.read(at, PIECE, buffer);
    if (piece.empty()) return 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const char c = piece[i];
      if (c == '"') ++quotes;
      if ((c == '\n' || c == '\r') && outside_quotes(quotes)) return at + i + 1;
    }
    at += piece.size();
  }
  return bytes.size();
}

}  // namespace

TableBytes::TableBytes(const std::filesystem::path& path) : name_(path.string()) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) throw TableError(name_ + ": is a folder, not a table");
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) throw TableError(name_ + ": cannot open: " + std::strerror(errno ? errno : ENOENT));
  const off_t end = ::lseek(fd_, 0, SEEK_END);
  if (end < 0) {
    const int error = errno;
    ::close(fd_);
    throw TableError(name_ + ": cannot read: " + std::strerror(error));
  }
  size_ = static_cast<std::uint64_t>(end);
}

TableBytes::TableBytes(std::string_view text, std::string name)
    : name_(std::move(name)), text_(text), size_(text.size()) {}

TableBytes::~TableBytes() {
  if (fd_ >= 0) ::close(fd_);
}

std::string_view TableBytes::read(std::uint64_t offset, std::size_t length, std::string& buffer) const {
  if (fd_ < 0) {
    if (offset >= text_.size()) return {};
    return text_.substr(static_cast<std::size_t>(offset), length);
  }
  buffer.resize(length);
  std::size_t got = 0;
  while (got < length) {
    const ssize_t count = ::pread(fd_, buffer.data() + got, length - got, static_cast<off_t>(offset + got));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw TableError(name_ + ": cannot read: " + std::strerror(errno));
    if (count == 0) break;
    got += static_cast<std::size_t>(count);
  }
  return std::string_view(buffer.data(), got);
}

std::optional<TableIndex> index_table(const TableBytes& bytes, std::size_t chunk_rows) {
  try {
    const std::uint64_t data = header_end(bytes);
    std::string buffer;
    const std::string header(bytes.read(0, static_cast<std::size_t>(data), buffer));
    TableIndex index;
    index.targets = BatchTableReader(header, bytes.name()).targets();
    std::vector<int> slots;
    for (const BatchTableReader::CellTarget& target : index.targets) {
      const auto slot = static_cast<int>(target.slot);
      const int file_slots = static_cast<int>(FILE_CELL_SLOTS);
      const int role_count = static_cast<int>(ROLE_COUNT);
      const int vertical = static_cast<int>(VERTICAL_CELL_SLOT);
      slots.push_back(target.slots == &BatchRow::species             ? slot
                      : target.slots == &BatchRow::single_points     ? role_count + slot
                      : target.field == &BatchRow::vertical1         ? vertical
                      : target.field == &BatchRow::vertical2         ? vertical + 1
                      : target.slots == &BatchRow::jobs              ? file_slots + slot
                      : target.slots == &BatchRow::single_point_jobs ? file_slots + role_count + slot
                      : target.field == &BatchRow::vertical1_job     ? file_slots + vertical
                      : target.field == &BatchRow::vertical2_job     ? file_slots + vertical + 1
                                                                     : OTHER_CELL);
    }

    const PartIndex part = index_part(bytes, data, bytes.size(), slots, chunk_rows);
    if (!part.ok) return std::nullopt;
    index.chunks = part.chunks;
    index.rows = part.records;
    index.first_uses = part.uses;
    std::stable_sort(index.first_uses.begin(), index.first_uses.end(), [](const CellUse& a, const CellUse& b) {
      return a.row != b.row ? a.row < b.row : a.slot < b.slot;
    });
    return index;
  } catch (const TableError&) {
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

bool read_chunk(const TableBytes& bytes, const TableIndex& index, const TableChunk& chunk,
                std::vector<BatchRow>& rows) {
  try {
    std::string buffer;
    const std::string_view text = bytes.read(chunk.offset, static_cast<std::size_t>(chunk.length), buffer);
    if (text.size() != chunk.length) return false;
    BatchTableReader reader(text, bytes.name(), index.targets, chunk.first_row);
    for (BatchRow row; rows.size() < chunk.rows && reader.next(row);) rows.push_back(std::move(row));
    return rows.size() == chunk.rows;
  } catch (const TableError&) {
    return false;
  }
}

}  // namespace korvan
