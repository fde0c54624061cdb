// The game's page as a driving program sees it: automation commands and the page points of the
// game's objects. Shared by the smoke test and the page's benchmark (bench/web).

const COMMAND_TIMEOUT_MS = 60_000;
/// Runs an automation command in the game; a game that stopped answering fails the run.
export const command = (page, line) => Promise.race([
  page.evaluate((text) => Module.zrCommand(text), line),
  new Promise((resolve, reject) => setTimeout(() => reject(new Error(`the game did not answer "${line}"`)), COMMAND_TIMEOUT_MS).unref()),
]);

/// The centre of the object at path in page coordinates, read from the game's own tree.
export async function centreOf(page, path) {
  const tree = await command(page, "tree");
  // As the game's own paths: "**/" stands for any folder above the name.
  const line = path.startsWith("**/")
    ? tree.find((l) => / \[/.test(l) && !l.includes("(inactive)") && l.split(" [")[0].endsWith("/" + path.slice(3)))
    : tree.find((l) => l.startsWith(path + " ["));
  if (!line) throw new Error(`no ${path} in the tree`);
  const [x, y, w, h] = /\[(-?\d+) (-?\d+) (\d+) (\d+)\]/.exec(line).slice(1).map(Number);
  return page.evaluate(([cx, cy]) => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    return { x: box.left + cx * box.width / canvas.width, y: box.top + cy * box.height / canvas.height };
  }, [x + w / 2, y + h / 2]);
}
