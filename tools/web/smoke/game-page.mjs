// The game's page as a driving program sees it: automation commands and the page points of the
// game's objects. Shared by the smoke test and the page's benchmark (bench/web).

const COMMAND_TIMEOUT_MS = 60_000;
/// Runs an automation command in the game; a game that stopped answering fails the run.
export const command = (page, line) => Promise.race([
  page.evaluate((text) => Module.zrCommand(text), line),
  new Promise((resolve, reject) => setTimeout(() => reject(new Error(`the game did not answer "${line}"`)), COMMAND_TIMEOUT_MS).unref()),
]);

/// The rectangle of the object at path in page coordinates, read from the game's own tree.
export async function rectOf(page, path) {
  const tree = await command(page, "tree");
  // As the game's own paths: "**/" stands for any folder above the name.
  const line = path.startsWith("**/")
    ? tree.find((l) => / \[/.test(l) && !l.includes("(inactive)") && l.split(" [")[0].endsWith("/" + path.slice(3)))
    : tree.find((l) => l.startsWith(path + " ["));
  if (!line) throw new Error(`no ${path} in the tree`);
  const [x, y, w, h] = /\[(-?\d+) (-?\d+) (\d+) (\d+)\]/.exec(line).slice(1).map(Number);
  return page.evaluate(([x, y, w, h]) => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    const sx = box.width / canvas.width, sy = box.height / canvas.height;
    return { x: box.left + x * sx, y: box.top + y * sy, width: w * sx, height: h * sy };
  }, [x, y, w, h]);
}

/// The centre of the object at path in page coordinates.
export async function centreOf(page, path) {
  const r = await rectOf(page, path);
  return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
}
